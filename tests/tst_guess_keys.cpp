/*
 * Checks that the key guesser undoes a cipher which moves Latin letters along the alphabet by the
 * digits of a repeating key. A typical test enciphers a known text with shift_by_key, hands the
 * result to guess_keys, find_keys or find_keys_with_cribs, and compares the best key with the one
 * that went in. Other tests give texts, known words or limits for which the answer must be empty,
 * or must hold no key marked as reading. Two small tests check the helpers is_shortest_form and
 * count_latin_letters on their own. The sample texts and long_key are shared constants, so no test
 * depends on another having run first.
 */
#include "cipher.h"
#include "key_forms.h"

#include <QTest>

#include <algorithm>
#include <climits>

#include <set>
#include <string_view>

using cipher::Direction;
using Digits = std::vector<int>;

// Qt Test carries the values of a data column by their meta-type, so Digits is declared as one for
// addColumn and QFETCH. The macro specialises a Qt template and has to stay at global scope,
// outside the unnamed namespace below.
Q_DECLARE_METATYPE(Digits)

namespace {

// Its letters all lie in a to z, so each of them both takes a turn of the key and is moved by it.
const QString prose = u"It is a truth universally acknowledged that a single man in possession "
                      u"of a good fortune must be in want of a wife, however little known the "
                      u"feelings or views of such a man may be on his first entering a "
                      u"neighbourhood."_qs;

// Writes a key as one character a digit, {3, 1, 4} as "314", so that a failed QCOMPARE prints both
// keys. This is unambiguous only for digits 0 to 9: a 10 would come out as the character after
// '9'.
QString key_text(const Digits& key)
{
    QString text;
    for (int d : key)
        text += QChar(u'0' + d);
    return text;
}

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot whose name ends in _data
// is no test itself: it fills the table for the slot of the same name without the ending, which
// then runs once a row. A slot without such a partner runs once.
class TestGuessKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finds_the_key_data();
    void finds_the_key();
    void finds_the_key_and_the_language_data();
    void finds_the_key_and_the_language();
    void nothing_reads_in_texts_no_shift_explains_data();
    void nothing_reads_in_texts_no_shift_explains();
    void known_words_give_the_key_of_a_short_text_data();
    void known_words_give_the_key_of_a_short_text();
    void a_key_with_a_wrong_digit_does_not_read_data();
    void a_key_with_a_wrong_digit_does_not_read();
    void known_words_no_key_puts_anywhere_give_none_data();
    void known_words_no_key_puts_anywhere_give_none();
    void next_best_keys_give_other_texts();
    void too_few_letters_give_no_key_data();
    void too_few_letters_give_no_key();
    void answers_keep_within_limits();
    void the_shortest_form_check_knows_repeats_data();
    void the_shortest_form_check_knows_repeats();
    void counts_the_latin_letters_data();
    void counts_the_latin_letters();
};

// Expected differs from key only where the key repeats itself. In the last row 4001 Greek letters
// take turns of a six-digit key first: 4001 = 666 * 6 + 5, so the prose starts at the sixth digit,
// 3. A guesser that counted turns from the start of the prose would answer 352871 instead of
// 528713.
void TestGuessKeys::finds_the_key_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Digits>("key");
    QTest::addColumn<int>("max_key_length");
    QTest::addColumn<Digits>("expected");

    QTest::newRow("caesar") << prose << Digits{7} << 12 << Digits{7};
    QTest::newRow("five digits") << prose << Digits{3, 1, 4, 1, 5} << 12 << Digits{3, 1, 4, 1, 5};
    // The key is as long as the limit allows. The prose is doubled because twelve digits share its
    // letters, which leaves few for each.
    QTest::newRow("twelve digits")
        << prose + u" "_qs + prose << Digits{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5} << 12
        << Digits{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5};
    // 314314 and 314 encipher alike, so the text cannot tell them apart; the answer must be the
    // shorter.
    QTest::newRow("periodic key comes back shortest") << prose << Digits{3, 1, 4, 3, 1, 4} << 12
                                                      << Digits{3, 1, 4};
    // A zero leaves its letter unmoved but still uses up a turn, so it may not be dropped from the
    // key.
    QTest::newRow("zero digits") << prose << Digits{0, 5, 0, 9} << 12 << Digits{0, 5, 0, 9};
    // The enciphered text equals the plain one here, and the answer is the one-digit key 0, not an
    // empty key or an empty list.
    QTest::newRow("no shift at all") << prose << Digits{0} << 12 << Digits{0};
    QTest::newRow("max key length 1") << prose << Digits{4} << 1 << Digits{4};
    // Each of é, ß, Ω, я, 中 and the astral 𝐀 takes a turn of the key and
    // breaks the word it stands in.
    QTest::newRow("other letters take turns")
        << u"The café served Greek coffee, καφές, to Ωmega and to Straße folk; "
           u"я and 中 and \U0001D400 stand between the words of this sentence for "
           u"the guesser to count."_qs
        << Digits{2, 9, 3} << 12 << Digits{2, 9, 3};
    // The opposite of the row before: if the guesser let a lone half take a turn, the digits for
    // the letters after it would be off by one.
    QTest::newRow("lone surrogates take no turn")
        << u"A lone "_qs + QChar(0xD800) + u"high half of a pair is no letter, and a lone"_qs
               + QChar(0xDC00) + u" low half is no letter either, so neither takes a turn "_qs
               u"of the key in this text."_qs
        << Digits{6, 0, 2} << 12 << Digits{6, 0, 2};
    // The spaces fall inside words, so word breaks tell the guesser nothing here, or mislead it.
    QTest::newRow("letters only, in groups of five")
        << u"ITISA TRUTH UNIVE RSALL YACKN OWLED GEDTH ATASI NGLEM ANINP OSSES SIONO "
           u"FAGOO DFORT UNEMU STBEI NWANT OFAWI FE"_qs
        << Digits{8, 1, 5, 6} << 12 << Digits{8, 1, 5, 6};
    QTest::newRow("letters only, one run")
        << u"itisatruthuniversallyacknowledgedthatasinglemaninpossessionofagoodfortune"
           u"mustbeinwantofawife"_qs
        << Digits{1, 4, 1, 4, 2} << 12 << Digits{1, 4, 1, 4, 2};
    // Only a sample of a long text is read, but the key's place must still
    // be counted right: here over four thousand Greek letters come first.
    QTest::newRow("long text after many other letters")
        << QString(4001, QChar(u'λ')) + u" "_qs + prose.repeated(40) << Digits{5, 2, 8, 7, 1, 3}
        << 12 << Digits{5, 2, 8, 7, 1, 3};
}

// Looks at the best key first, then at the rules each answer in the list must keep, and last at
// whether both search functions agree.
void TestGuessKeys::finds_the_key()
{
    QFETCH(QString, plain);
    QFETCH(Digits, key);
    QFETCH(int, max_key_length);
    QFETCH(Digits, expected);

    // Uses key, not expected: for the periodic row the text is made with 314314 and must be
    // answered with 314.
    const QString enciphered = cipher::shift_by_key(plain, key, Direction::Forward);
    const int count = 3;
    const std::vector<Digits> guesses = cipher::guess_keys(enciphered, max_key_length, count);
    QVERIFY(!guesses.empty());
    QCOMPARE(key_text(guesses.front()), key_text(expected));
    // Deciphering with the guess has to give back the whole text, spaces, marks and other
    // alphabets included, which comparing digits alone would not show.
    QCOMPARE(cipher::shift_by_key(enciphered, guesses.front(), Direction::Backward), plain);

    // count is an upper bound here: fewer answers are allowed.
    QVERIFY(guesses.size() <= std::size_t(count));
    std::set<Digits> distinct;
    for (const Digits& guess : guesses) {
        QVERIFY(!guess.empty());
        QVERIFY(int(guess.size()) <= max_key_length);
        // Together with the distinct set this keeps out one key given twice in different lengths,
        // such as 314 and 314314.
        QVERIFY(is_shortest_form(guess));
        for (int d : guess)
            QVERIFY(d >= 0 && d <= 9);
        // insert gives false in second when the key is already in the set.
        QVERIFY(distinct.insert(guess).second);
    }

    // find_keys must give the same keys in the same order as guess_keys. The sizes are compared
    // first, so that guesses[i] stays in range in the loop.
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(enciphered, max_key_length, count);
    QCOMPARE(found.size(), guesses.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        QCOMPARE(key_text(found[i].key), key_text(guesses[i]));
}

namespace {

// The same story in each language: what tells them apart is the language
// alone. Each holds letters outside a to z between Latin ones but English
// and Indonesian.
const struct {
    // The value expected in KeyGuess::language. The English entry has to stay first, because later
    // tests take it as stories[0], and the table must keep its "ro" entry, which the cedilla row
    // looks up.
    const char* code;
    // Ends with a null character, which QString::fromUtf16 needs as it is called without a length.
    const char16_t* text;
} stories[] = {
    {"en", u"The old fisherman sat on the shore of the lake every morning and told the "
           u"children about the storms he had lived through in his youth. Nobody knew "
           u"whether they were true."},
    {"de", u"Der alte Fischer saß jeden Morgen am Ufer des Sees und erzählte den Kindern "
           u"von den Stürmen, die er in seiner Jugend überlebt hatte. Niemand wusste, ob "
           u"sie wahr waren."},
    {"fr", u"Le vieux pêcheur s'asseyait chaque matin au bord du lac et racontait aux "
           u"enfants les tempêtes qu'il avait traversées dans sa jeunesse. Personne ne "
           u"savait si c'était vrai."},
    {"es", u"El viejo pescador se sentaba cada mañana a la orilla del lago y contaba a los "
           u"niños las tormentas que había sobrevivido en su juventud. Nadie sabía si eran "
           u"verdad."},
    {"it", u"Il vecchio pescatore si sedeva ogni mattina sulla riva del lago e raccontava ai "
           u"bambini le tempeste che aveva superato da giovane. Nessuno sapeva se fossero "
           u"vere, però tutti ascoltavano."},
    {"nl", u"De oude visser zat elke ochtend aan de oever van het meer en vertelde de "
           u"kinderen over de stormen die hij in zijn jeugd had overleefd. Niemand wist of "
           u"het waar was."},
    {"pt", u"O velho pescador sentava-se todas as manhãs à beira do lago e contava às "
           u"crianças as tempestades que tinha sobrevivido na juventude. Ninguém sabia se "
           u"eram verdade."},
    {"pl", u"Stary rybak siadał każdego ranka na brzegu jeziora i opowiadał dzieciom o "
           u"burzach, które przeżył w młodości. Nikt nie wiedział, czy to prawda, ale "
           u"wszyscy słuchali."},
    {"sv", u"Den gamle fiskaren satt varje morgon vid sjöns strand och berättade för barnen "
           u"om stormarna han hade upplevt i sin ungdom. Ingen visste om det var sant, men "
           u"alla lyssnade."},
    {"da", u"Den gamle fisker sad hver morgen ved søens bred og fortalte børnene om de storme, "
           u"han havde oplevet i sin ungdom. Ingen vidste, om det var sandt, men alle lyttede "
           u"til ham."},
    {"nb", u"Den gamle fiskeren satt hver morgen ved bredden av innsjøen og fortalte barna om "
           u"stormene han hadde opplevd i ungdommen. Ingen visste om det var sant, men alle "
           u"hørte på ham."},
    {"fi", u"Vanha kalastaja istui joka aamu järven rannalla ja kertoi lapsille myrskyistä, "
           u"jotka hän oli kokenut nuoruudessaan. Kukaan ei tiennyt, olivatko ne totta, mutta "
           u"kaikki kuuntelivat."},
    {"cs", u"Starý rybář sedával každé ráno na břehu jezera a vyprávěl dětem o bouřích, které "
           u"zažil v mládí. Nikdo nevěděl, jestli je to pravda, ale všichni poslouchali."},
    {"sk", u"Starý rybár sedával každé ráno na brehu jazera a rozprával deťom o búrkach, ktoré "
           u"zažil v mladosti. Nikto z ľudí v dedine nevedel, či je to pravda, ale všetci ho "
           u"počúvali."},
    {"hr", u"Stari ribar sjedio je svakog jutra na obali jezera i pričao djeci o olujama koje je "
           u"preživio u mladosti. Nitko nije znao je li to istina, ali svi su ga slušali."},
    {"sl", u"Stari ribič je vsako jutro sedel na bregu jezera in otrokom pripovedoval o "
           u"nevihtah, ki jih je doživel v mladosti. Nihče ni vedel, ali je to res, a vsi so "
           u"ga poslušali."},
    {"ro", u"Bătrânul pescar stătea în fiecare dimineață pe malul lacului și le povestea "
           u"copiilor despre furtunile prin care trecuse în tinerețe. Nimeni nu știa dacă "
           u"erau adevărate."},
    {"hu", u"Az öreg halász minden reggel a tó partján ült, és mesélt a gyerekeknek a "
           u"viharokról, amelyeket fiatal korában átélt. Senki sem tudta, igaz-e, de mindenki "
           u"hallgatta."},
    {"tr", u"Yaşlı balıkçı her sabah gölün kıyısında oturur ve çocuklara gençliğinde atlattığı "
           u"fırtınaları anlatırdı. Kimse bunların doğru olup olmadığını bilmiyordu, ama herkes "
           u"onu dinlerdi."},
    {"id", u"Nelayan tua itu duduk di tepi danau setiap pagi dan bercerita kepada anak-anak "
           u"tentang badai yang pernah dia alami di masa mudanya. Tidak ada yang tahu apakah itu "
           u"benar."},
};

// The text's letters, all of them, without spaces or punctuation.
QString letters_only(const QString& text)
{
    QString out;
    for (QChar c : text) {
        // Asks about one UTF-16 unit at a time: ß or ü is kept, while a letter written as a
        // surrogate pair would lose both halves. For "at nine" the result is "atnine".
        if (c.isLetter())
            out += c;
    }
    return out;
}

} // namespace

// Gives each story three rows: a short key, a key of twelve digits, which is the limit the test
// passes, and a text with no word breaks. The keys are all in their shortest form, so the test can
// expect them back as they are.
void TestGuessKeys::finds_the_key_and_the_language_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Digits>("key");
    QTest::addColumn<QString>("language");

    for (const auto& story : stories) {
        const QString text = QString::fromUtf16(story.text);
        // A column accepts only the type it was declared with, so the code becomes a QString
        // before it is streamed into the row.
        const QString code = QLatin1String(story.code);
        QTest::addRow("%s, short key", story.code) << text << Digits{7, 2, 9} << code;
        QTest::addRow("%s, long key", story.code)
            << text << Digits{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5} << code;
        QTest::addRow("%s, without spaces", story.code)
            << letters_only(text) << Digits{3, 1, 4, 1, 5} << code;
    }
    // Romanian's ș and ț, as often written, with a cedilla.
    const auto romanian = std::find_if(std::begin(stories), std::end(stories),
                                       [](const auto& story) { return story.code == std::string_view("ro"); });
    QString cedillas = QString::fromUtf16(romanian->text);
    // Each replace changes all occurrences and returns the string itself, so the two can be
    // chained: "tinerețe" becomes "tinereţe". The ş put in is also a letter of the Turkish story,
    // yet the answer must still be ro.
    cedillas.replace(u'ș', u'ş').replace(u'ț', u'ţ');
    QTest::newRow("ro, with cedillas") << cedillas << Digits{6, 1, 8} << u"ro"_qs;
    // Letters that none of the languages uses take their turns but favour
    // none of them.
    QTest::newRow("en, after Greek lines")
        << u"Ο γέρος ψαράς καθόταν κάθε πρωί στην όχθη της λίμνης και μιλούσε στα παιδιά "
           u"για τις καταιγίδες της νιότης του.\n"_qs.repeated(5)
               + QString::fromUtf16(stories[0].text)
        << Digits{4, 0, 6, 2} << u"en"_qs;
}

// The best answer has to be right in three ways at once: the key, the language, and the claim that
// the text reads.
void TestGuessKeys::finds_the_key_and_the_language()
{
    QFETCH(QString, plain);
    QFETCH(Digits, key);
    QFETCH(QString, language);

    const QString enciphered = cipher::shift_by_key(plain, key, Direction::Forward);
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(enciphered, 12, 3);
    QVERIFY(!found.empty());
    QCOMPARE(key_text(found.front().key), key_text(key));
    QCOMPARE(found.front().language, language);
    QVERIFY(found.front().reads);
}

// Texts that no shift of any of the languages explains get keys still,
// none of which reads.
void TestGuessKeys::nothing_reads_in_texts_no_shift_explains_data()
{
    // These texts go to the search as they stand, without being enciphered, so no row has an
    // expected key.
    QTest::addColumn<QString>("text");

    QTest::newRow("random letters in words")
        << u"qzvkx jwpfm bhtyl rgcdn oeusa ixqzv mkwjf pbhly trgcd nouse aiqxz "
           u"vjkwm fpbhl ytrgc dnoua esiqx zvjkw mfpbh"_qs;
    QTest::newRow("random letters, one run")
        << u"xqpzjvkwmfbhlytrgcdnouaesiqxzvjkwmfpbhlytrgcdnouaesiwq"_qs;
    // Catalan, which the tables do not know, is closest to Spanish; but its
    // ò is a letter Spanish never has.
    QTest::newRow("a language it does not know")
        << u"El vell pescador s'asseia cada matí a la vora del llac i explicava als nens les "
           u"tempestes que havia viscut. Però ningú no sabia si eren certes, ni tan sols ell."_qs;
    // Galician, with no letter Portuguese lacks, and Catalan without its ò
    // or ç read almost as well as Spanish as they read as Portuguese: no
    // better in one language than in its nearest rival, they read as none.
    QTest::newRow("a language near two it knows")
        << u"O vello pescador sentaba cada día á beira do lago e contáballes aos nenos as "
           u"treboadas que vivira cando era novo. Ninguén sabía se eran certas, nin sequera "
           u"el mesmo. Pola tarde volvía á casa co peixe que collera e preparaba unha cea "
           u"sinxela para toda a familia, que o esperaba sentada arredor da mesa."_qs;
    QTest::newRow("a language near two it knows, no marks")
        << u"El vell pescador s'asseia cada dia a la vora del llac i explicava als nens les "
           u"tempestes que havia viscut quan era jove. Ningu no sabia si eren certes, ni tan "
           u"sols ell mateix. A la tarda tornava a casa amb el peix que havia agafat i "
           u"preparava un sopar senzill per a tota la familia, que l'esperava asseguda."_qs;
    // Texts of such a language that lead their nearest known language by
    // enough, but cost more in it a window than its own prose does: the
    // lead counts for less by that.
    QTest::newRow("a language near two it knows, costly in both")
        << u"Cando chegou o inverno, a familia pechou as fiestras e acendeu o lume na cocina. "
           u"O avo contaba historias de marineiros que sairan ao mar e nunca volveran, mentres "
           u"os netos escoitaban en silencio."_qs;
    QTest::newRow("another language near two it knows, costly in both")
        << u"Quan va arribar l'estiu, la familia va anar a la platja com cada any. Els nens "
           u"jugaven a la sorra tot el dia i la mare llegia un llibre sota el para-sol, mentre "
           u"el pare pescava a les roques."_qs;
    // Each story with its letters swapped by one fixed permutation.
    const QString from = u"abcdefghijklmnopqrstuvwxyz"_qs;
    // A letter at place i of from becomes the one at place i of to, so "The old" turns into "Zit
    // gsr". The distances differ from letter to letter, a to q being 16 places and b to w 21, so
    // no repeating key of digits undoes it, although the word lengths and the pattern of repeated
    // letters stay those of the language.
    const QString to = u"qwertyuiopasdfghjklzxcvbnm"_qs;
    for (const auto& story : stories) {
        QString text = QString::fromUtf16(story.text);
        for (QChar& c : text) {
            // The lower-case form finds the place of a capital too. A letter with a mark, such as
            // é, is not in from: indexOf gives -1 and the letter stays as it is.
            const qsizetype i = from.indexOf(c.toLower());
            if (i >= 0 && cipher::is_latin_letter(c.unicode()))
                c = c.isUpper() ? to[i].toUpper() : to[i];
        }
        QTest::addRow("%s, letters substituted", story.code) << text;
    }
}

void TestGuessKeys::nothing_reads_in_texts_no_shift_explains()
{
    QFETCH(QString, text);
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(text, 12, 3);
    // Without this an empty answer would pass the loop below unchecked; the rule is that keys are
    // still given, but unmarked.
    QVERIFY(!found.empty());
    // The lower-ranked answers count as well: none of them may claim to read.
    for (const cipher::KeyGuess& guess : found)
        QVERIFY(!guess.reads);
}

// Twenty letters are too few for the plain search to tell a key of four
// digits or more; a known word as long as the key sets every digit.
void TestGuessKeys::known_words_give_the_key_of_a_short_text_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Digits>("key");
    QTest::addColumn<QStringList>("cribs");

    const QString note = u"Dear Anna, meet me at nine."_qs;
    // "Anna" is the fifth to eighth letter and so meets the four digits in order. Enciphered,
    // "Dear Anna" is "Gfes Dorb", and going from Anna to Dorb gives 3, 1, 4, 1.
    QTest::newRow("a name") << note << Digits{3, 1, 4, 1} << QStringList{u"Anna"_qs};
    QTest::newRow("any case, inside a word") << note << Digits{2, 7, 1, 8} << QStringList{u"EET"_qs, u"dEAR"_qs};
    // Neither word is enough alone. Counting letters and digits from 0, "dear" takes digits 0 to
    // 3, while "nine" starts at letter 16 and, as 16 % 6 = 4, takes digits 4, 5, 0 and 1. They
    // also have to agree on the two digits they share.
    QTest::newRow("two words set a longer key")
        << note << Digits{9, 2, 6, 0, 5, 3} << QStringList{u"dear"_qs, u"nine"_qs};
    // The six letters start at letter 14 and take digits 4, 0, 1, 2, 3 and 4 of the five, so the
    // whole key is set by a known text with a space in it.
    QTest::newRow("words with their break")
        << note << Digits{5, 0, 8, 1, 7} << QStringList{u"at nine"_qs};
    // "MEET" is split between two groups here, so the word has to be matched by its letters,
    // across the space.
    QTest::newRow("letters only, in groups")
        << u"DEARA NNAME ETMEA TNINE"_qs << Digits{4, 4, 0, 7} << QStringList{u"meet"_qs};
    // The ü takes a turn but is not moved, so the word says nothing about the second digit; the
    // rest of the text has to settle it.
    QTest::newRow("a word with a mark")
        << u"Liebe Jürgen, wir treffen uns um neun."_qs << Digits{6, 2, 9, 3, 1}
        << QStringList{u"Jürgen"_qs};
}

void TestGuessKeys::known_words_give_the_key_of_a_short_text()
{
    QFETCH(QString, plain);
    QFETCH(Digits, key);
    QFETCH(QStringList, cribs);

    const QString enciphered = cipher::shift_by_key(plain, key, Direction::Forward);
    const std::vector<cipher::KeyGuess> found =
        cipher::find_keys_with_cribs(enciphered, {cribs.begin(), cribs.end()}, 12, 3);
    QVERIFY(!found.empty());
    QCOMPARE(key_text(found.front().key), key_text(key));
    // Not only the best key but each answer must stay within the limit and put all the known words
    // into the text.
    for (const cipher::KeyGuess& guess : found) {
        QVERIFY(guess.key.size() <= 12);
        // Both sides are reduced to lower-case letters, since a known word may match in another
        // case or across a break: "meet" is found in "DEARANNAMEETMEATNINE".
        const QString deciphered =
            letters_only(cipher::shift_by_key(enciphered, guess.key, Direction::Backward)).toLower();
        for (const QString& crib : cribs)
            QVERIFY2(deciphered.contains(letters_only(crib).toLower()), qPrintable(key_text(guess.key)));
    }
}

// Known words set every digit of the key, and mending leaves them be: one
// letter of the words wrong makes a key whose text reads but for every
// twenty-fourth letter, which must not be said to read.
namespace {
// Twenty-four digits. The known words of the test have 28 letters, so they set each digit once and
// the first four twice.
const Digits long_key = {2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5, 9, 0, 4, 5, 2, 3, 5, 3, 6, 0, 2, 8};
}

void TestGuessKeys::a_key_with_a_wrong_digit_does_not_read_data()
{
    QTest::addColumn<QString>("crib");
    QTest::addColumn<Digits>("expected");
    QTest::addColumn<bool>("reads");

    QTest::newRow("the words as they stand")
        << u"The old fisherman sat on the shore"_qs << long_key << true;
    // d as c: the sixth digit 9 for 8.
    Digits wrong = long_key;
    // The d is the sixth letter and was enciphered with 8 to l; read as c, it needs 9 to reach l.
    // Only the first four digits are met twice by the words, so nothing in them contradicts the 9.
    wrong[5] = 9;
    QTest::newRow("one letter of them wrong") << u"The olc fisherman sat on the shore"_qs << wrong << false;
}

void TestGuessKeys::a_key_with_a_wrong_digit_does_not_read()
{
    QFETCH(QString, crib);
    QFETCH(Digits, expected);
    QFETCH(bool, reads);

    const QString enciphered =
        cipher::shift_by_key(QString::fromUtf16(stories[0].text).repeated(2), long_key, Direction::Forward);
    // The limit is the length of long_key itself, beyond the 12 used in the other tests, and only
    // the best key is asked for.
    const std::vector<cipher::KeyGuess> found =
        cipher::find_keys_with_cribs(enciphered, {crib}, int(long_key.size()), 1);
    QCOMPARE(found.size(), std::size_t(1));
    QCOMPARE(key_text(found.front().key), key_text(expected));
    // The wrong key is still returned as the best one the words allow; only the reads mark tells
    // it from the right one.
    QCOMPARE(found.front().reads, reads);
}

// In the first row a key would have to move q to a in enciphering: past z that is ten places, one
// more than the largest digit.
void TestGuessKeys::known_words_no_key_puts_anywhere_give_none_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cribs");
    // From a to q is 16 places: no digit moves one to the other.
    QTest::newRow("too far along the alphabet") << u"aaaa aaaa aaaa"_qs << QStringList{u"qq"_qs};
    // The known words have 16 letters and the text 14, so there is no place to try.
    QTest::newRow("longer than the text") << u"Dear Anna, meet me"_qs
                                          << QStringList{u"Dearest Annabelle"_qs};
    // "dear" fits with zeros, but all the words must fit. For eight z in a row the text would need
    // eight letters running that lie from z round to i, and its r, n, m and t break it up well
    // before that.
    QTest::newRow("one of two words nowhere")
        << u"Dear Anna, meet me"_qs << QStringList{u"dear"_qs, u"zzzzzzzz"_qs};
    // A known word without letters sets no digit; it leads to an empty answer and is not passed
    // over.
    QTest::newRow("no letter in the word") << u"Dear Anna, meet me"_qs << QStringList{u"42"_qs};
}

void TestGuessKeys::known_words_no_key_puts_anywhere_give_none()
{
    QFETCH(QString, text);
    QFETCH(QStringList, cribs);
    QVERIFY(cipher::find_keys_with_cribs(text, {cribs.begin(), cribs.end()}, 12, 3).empty());
}

// The keys after the first each give another text: not the first again at
// twice its length, nor one that differs only in digits no letter takes.
void TestGuessKeys::next_best_keys_give_other_texts()
{
    const QString enciphered = cipher::shift_by_key(prose, {5, 8, 3}, Direction::Forward);
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(enciphered, 12, 6);
    // With a single answer there would be no two texts to tell apart.
    QVERIFY(found.size() >= 2);
    QCOMPARE(key_text(found.front().key), u"583"_qs);
    std::set<QString> texts;
    // Compares the deciphered texts, not the keys: two different keys that give the same text make
    // the second insert fail.
    for (const cipher::KeyGuess& guess : found)
        QVERIFY(texts.insert(cipher::shift_by_key(enciphered, guess.key, Direction::Backward)).second);

    // Seven Latin letters then Greek: the key's eighth digit and on take no
    // letter, so no two answers may differ only there.
    const QString few = cipher::shift_by_key(u"Abc def gh λλλλλλλλ"_qs, {1, 2, 3}, Direction::Forward);
    // Keys that differ only in digits met by Greek letters decipher this text alike, so they would
    // collide in this set.
    std::set<QString> few_texts;
    for (const cipher::KeyGuess& guess : cipher::find_keys(few, 12, 6))
        QVERIFY(few_texts.insert(cipher::shift_by_key(few, guess.key, Direction::Backward)).second);
}

void TestGuessKeys::too_few_letters_give_no_key_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_key_length");
    QTest::addColumn<int>("count");

    // One Latin letter below the least that gets an answer; answers_keep_within_limits has the
    // matching text with eight.
    const QString seven_letters = u"Bcd, fgh j!"_qs;
    QTest::newRow("empty") << QString() << 12 << 3;
    QTest::newRow("no letters") << u"1234 5678 -- !? \n\t"_qs << 12 << 3;
    QTest::newRow("one letter") << u"x"_qs << 12 << 3;
    QTest::newRow("one short of enough") << seven_letters << 12 << 3;
    QTest::newRow("only other letters")
        << u"Καλημέρα κόσμε, как дела, 你好世界 \U0001D400\U0001D401"_qs << 12 << 3;
    // Forty units, so length is not what is lacking: none of them counts as a letter.
    QTest::newRow("only lone surrogates") << QString(40, QChar(0xD800)) << 12 << 3;
    // From here on the text is long enough, so only the count or the key limit can make the answer
    // empty.
    QTest::newRow("count 0") << prose << 12 << 0;
    QTest::newRow("negative count") << prose << 12 << -1;
    QTest::newRow("max key length 0") << prose << 0 << 3;
}

void TestGuessKeys::too_few_letters_give_no_key()
{
    QFETCH(QString, text);
    QFETCH(int, max_key_length);
    QFETCH(int, count);
    QVERIFY(cipher::guess_keys(text, max_key_length, count).empty());
}

// A key longer than the limit cannot be given, but the answer is still
// within the limit and as many keys as asked.
void TestGuessKeys::answers_keep_within_limits()
{
    // Seven digits, more than the limit of 3 given first, so that the true key is out of reach
    // until the limit is lifted.
    const QString enciphered = cipher::shift_by_key(prose, {1, 8, 4, 6, 2, 9, 7}, Direction::Forward);
    const std::vector<Digits> guesses = cipher::guess_keys(enciphered, 3, 5);
    // Exactly as many as asked for, where finds_the_key demands only no more than that.
    QCOMPARE(guesses.size(), std::size_t(5));
    for (const Digits& guess : guesses)
        QVERIFY(guess.size() <= 3);

    // No limit at all still gives an answer, and a key no longer than the
    // guesser's own limit.
    const std::vector<Digits> unlimited = cipher::guess_keys(enciphered, INT_MAX, 2);
    QCOMPARE(unlimited.size(), std::size_t(2));
    // The same text now gives its full key, so the short answers above came from the limit and not
    // from the text.
    QCOMPARE(key_text(unlimited.front()), u"1846297"_qs);
    // The second answer shows that INT_MAX is cut down to the guesser's own longest key.
    QVERIFY(unlimited.back().size() <= std::size_t(cipher::guess_keys_longest_key));

    // Eight Latin letters are enough to get an answer.
    QCOMPARE(cipher::guess_keys(u"Bcd, fgh jk"_qs, 12, 1).size(), std::size_t(1));
}

// The statement the answers are checked against, checked itself.
void TestGuessKeys::the_shortest_form_check_knows_repeats_data()
{
    QTest::addColumn<Digits>("key");
    QTest::addColumn<bool>("shortest");
    QTest::newRow("one digit") << Digits{7} << true;
    QTest::newRow("two alike") << Digits{7, 7} << false;
    QTest::newRow("two unlike") << Digits{7, 1} << true;
    QTest::newRow("thrice") << Digits{3, 1, 4, 3, 1, 4, 3, 1, 4} << false;
    // Five digits are not a whole number of 31s. The sixth letter takes 3 under 31313, where the
    // key starts over, but 1 under 31, so the two encipher differently.
    QTest::newRow("a repeat that does not fill it") << Digits{3, 1, 3, 1, 3} << true;
    // Equal ends are not a repeat: the fifth letter takes 2 under 2712 but 7 under 271.
    QTest::newRow("same start and end") << Digits{2, 7, 1, 2} << true;
}

void TestGuessKeys::the_shortest_form_check_knows_repeats()
{
    QFETCH(Digits, key);
    QFETCH(bool, shortest);
    QCOMPARE(is_shortest_form(key), shortest);
}

// Only a to z and A to Z count, so the edge row, with four letters and the four characters next to
// them, gives 4.
void TestGuessKeys::counts_the_latin_letters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("letters");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("both cases") << u"aZ mQ"_qs << 4;
    // The neighbours of a, z, A and Z in ASCII.
    QTest::newRow("edges") << u"@AZ[`az{"_qs << 4;
    QTest::newRow("accented and other alphabets") << u"\u00e9\u00df\u03a9\u044f\u4e2d"_qs << 0;
    // Both look like an a or A but lie outside ASCII, the second as a surrogate pair.
    QTest::newRow("fullwidth and mathematical") << u"\uff41\U0001D400"_qs << 0;
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + u"b"_qs + QChar(0xDC00) << 1;
}

void TestGuessKeys::counts_the_latin_letters()
{
    QFETCH(QString, text);
    QFETCH(int, letters);
    // QCOMPARE wants both sides of one type, hence the conversion to qsizetype.
    QCOMPARE(cipher::count_latin_letters(text), qsizetype(letters));
}

// Runs the tests under a QCoreApplication, which needs no display.
QTEST_GUILESS_MAIN(TestGuessKeys)
#include "tst_guess_keys.moc"
