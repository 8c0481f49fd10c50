/*
 * Enciphers known texts with known digit keys and expects the guesser to recover each key from the
 * enciphered text and the limits alone. A function ending in _data fills a table, and QtTest then
 * runs its namesake once a row, where QFETCH reads the columns by name and type. The expected key
 * is written out beside the one used, since a key that repeats itself comes back shortened.
 * Further tests cover text that yields no key or no readable one, the limits on length and count,
 * and two helpers, the shortest-form check and the Latin letter count. No state is shared between
 * tests, so they may run in any order.
 */
#include "cipher.h"
#include "key_forms.h"

#include <QTest>

#include <climits>

#include <set>

using cipher::Direction;
using Digits = std::vector<int>;

// Lets a table column hold a Digits value, which QtTest stores by its metatype.
Q_DECLARE_METATYPE(Digits)

namespace {

// Long enough for the guesser to find keys in it; the rows with a bad count or key length use it
// too, so that an empty answer there comes from the limit and not from a lack of letters.
const QString prose = u"It is a truth universally acknowledged that a single man in possession "
                      u"of a good fortune must be in want of a wife, however little known the "
                      u"feelings or views of such a man may be on his first entering a "
                      u"neighbourhood."_qs;

// Turns a key into a string so that a failed comparison prints it: {3, 1, 4} becomes "314". Each
// entry must be 0 to 9, as a 10 would come out as the character after '9'.
QString key_text(const Digits& key)
{
    QString text;
    for (int d : key)
        text += QChar(u'0' + d);
    return text;
}

} // namespace

class TestGuessKeys : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void finds_the_key_data();
    void finds_the_key();
    void random_letters_do_not_read();
    void too_few_letters_give_no_key_data();
    void too_few_letters_give_no_key();
    void answers_keep_within_limits();
    void the_shortest_form_check_knows_repeats_data();
    void the_shortest_form_check_knows_repeats();
    void counts_the_latin_letters_data();
    void counts_the_latin_letters();
};

// Mostly varies one thing a row: key length, repeats, zeros, spacing or letters that are not
// Latin. In the last row 4001 Greek letters take turns of a six-digit key, and 4001 mod 6 is 5, so
// the first Latin letter meets the key's last digit, 3. A guesser that restarted the key there
// would give the digits rotated.
void TestGuessKeys::finds_the_key_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<Digits>("key");
    QTest::addColumn<int>("max_key_length");
    QTest::addColumn<Digits>("expected");

    QTest::newRow("caesar") << prose << Digits{7} << 12 << Digits{7};
    QTest::newRow("five digits") << prose << Digits{3, 1, 4, 1, 5} << 12 << Digits{3, 1, 4, 1, 5};
    // The key is exactly as long as the limit, so this also checks that the limit is inclusive.
    // The text is doubled to give each of the twelve digits more letters to be judged by.
    QTest::newRow("twelve digits")
        << prose + u" "_qs + prose << Digits{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5} << 12
        << Digits{2, 7, 1, 8, 2, 8, 1, 8, 2, 8, 4, 5};
    // Shifting by 314314 and by 314 gives the same text, so the two cannot be told apart and the
    // shorter is the one expected.
    QTest::newRow("periodic key comes back shortest") << prose << Digits{3, 1, 4, 3, 1, 4} << 12
                                                      << Digits{3, 1, 4};
    QTest::newRow("zero digits") << prose << Digits{0, 5, 0, 9} << 12 << Digits{0, 5, 0, 9};
    // The text is left as it was, and the answer must be the key 0, not an empty list.
    QTest::newRow("no shift at all") << prose << Digits{0} << 12 << Digits{0};
    QTest::newRow("max key length 1") << prose << Digits{4} << 1 << Digits{4};
    // Each of é, ß, Ω, я, 中 and the astral 𝐀 takes a turn of the key and
    // breaks the word it stands in.
    QTest::newRow("other letters take turns")
        << u"The café served Greek coffee, καφές, to Ωmega and to Straße folk; "
           u"я and 中 and \U0001D400 stand between the words of this sentence for "
           u"the guesser to count."_qs
        << Digits{2, 9, 3} << 12 << Digits{2, 9, 3};
    // Each half has an ordinary character on both sides, so joining the strings never forms a
    // pair.
    QTest::newRow("lone surrogates take no turn")
        << u"A lone "_qs + QChar(0xD800) + u"high half of a pair is no letter, and a lone"_qs
               + QChar(0xDC00) + u" low half is no letter either, so neither takes a turn "_qs
               u"of the key in this text."_qs
        << Digits{6, 0, 2} << 12 << Digits{6, 0, 2};
    // The spaces fall every five letters and say nothing about where words end; the next row has
    // no spaces at all.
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

void TestGuessKeys::finds_the_key()
{
    QFETCH(QString, plain);
    QFETCH(Digits, key);
    QFETCH(int, max_key_length);
    QFETCH(Digits, expected);

    const QString enciphered = cipher::shift_by_key(plain, key, Direction::Forward);
    const int count = 3;
    const std::vector<Digits> guesses = cipher::guess_keys(enciphered, max_key_length, count);
    // Must come before front(), which needs a non-empty vector; a failed QVERIFY leaves the
    // function.
    QVERIFY(!guesses.empty());
    QCOMPARE(key_text(guesses.front()), key_text(expected));
    // Checks the key by its use as well: deciphering with it must restore the text, other letters
    // and lone surrogates included.
    QCOMPARE(cipher::shift_by_key(enciphered, guesses.front(), Direction::Backward), plain);

    // Fewer guesses than asked for are accepted here, but not more.
    QVERIFY(guesses.size() <= std::size_t(count));
    std::set<Digits> distinct;
    for (const Digits& guess : guesses) {
        QVERIFY(!guess.empty());
        QVERIFY(int(guess.size()) <= max_key_length);
        QVERIFY(is_shortest_form(guess));
        for (int d : guess)
            QVERIFY(d >= 0 && d <= 9);
        // insert() reports false for a key already in the set, so a guess given twice fails.
        QVERIFY(distinct.insert(guess).second);
    }

    // Both functions must give the same keys in the same order for the same arguments; the sizes
    // are compared first so that the loop can index both.
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(enciphered, max_key_length, count);
    QCOMPARE(found.size(), guesses.size());
    for (std::size_t i = 0; i < found.size(); ++i)
        QCOMPARE(key_text(found[i].key), key_text(guesses[i]));
    QCOMPARE(found.front().language, u"en"_qs);
    QVERIFY(found.front().reads);
}

// Letters that no shift makes read get a key still, but one that says so.
void TestGuessKeys::random_letters_do_not_read()
{
    // Grouped like words, so that the spacing alone cannot make the text count as readable.
    const QString letters = u"qzvkx jwpfm bhtyl rgcdn oeusa ixqzv mkwjf pbhly trgcd nouse aiqxz "
                            u"vjkwm fpbhl ytrgc dnoua esiqx zvjkw mfpbh"_qs;
    const std::vector<cipher::KeyGuess> found = cipher::find_keys(letters, 12, 3);
    QVERIFY(!found.empty());
    for (const cipher::KeyGuess& guess : found)
        QVERIFY(!guess.reads);
}

void TestGuessKeys::too_few_letters_give_no_key_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("max_key_length");
    QTest::addColumn<int>("count");

    // B, c, d, f, g, h and j make seven. The limits test adds a k to the same text and expects one
    // key from the eight.
    const QString seven_letters = u"Bcd, fgh j!"_qs;
    QTest::newRow("empty") << QString() << 12 << 3;
    QTest::newRow("no letters") << u"1234 5678 -- !? \n\t"_qs << 12 << 3;
    QTest::newRow("one letter") << u"x"_qs << 12 << 3;
    QTest::newRow("one short of enough") << seven_letters << 12 << 3;
    QTest::newRow("only other letters")
        << u"Καλημέρα κόσμε, как дела, 你好世界 \U0001D400\U0001D401"_qs << 12 << 3;
    QTest::newRow("only lone surrogates") << QString(40, QChar(0xD800)) << 12 << 3;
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
    // Seven digits with no repeat: too long for the limit of 3 below, yet found whole once the
    // limit is lifted.
    const QString enciphered = cipher::shift_by_key(prose, {1, 8, 4, 6, 2, 9, 7}, Direction::Forward);
    const std::vector<Digits> guesses = cipher::guess_keys(enciphered, 3, 5);
    QCOMPARE(guesses.size(), std::size_t(5));
    for (const Digits& guess : guesses)
        QVERIFY(guess.size() <= 3);

    // No limit at all still gives an answer, and a key no longer than the
    // guesser's own limit.
    const std::vector<Digits> unlimited = cipher::guess_keys(enciphered, INT_MAX, 2);
    QCOMPARE(unlimited.size(), std::size_t(2));
    // The limit is INT_MAX here, so arithmetic on it in the guesser must not overflow.
    QCOMPARE(key_text(unlimited.front()), u"1846297"_qs);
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
    // The pair 3, 1 fits twice into five digits with one left over, so no shorter key repeats to
    // exactly this one.
    QTest::newRow("a repeat that does not fill it") << Digits{3, 1, 3, 1, 3} << true;
    // Equal ends are not a repeat: the halves 2, 7 and 1, 2 differ.
    QTest::newRow("same start and end") << Digits{2, 7, 1, 2} << true;
}

void TestGuessKeys::the_shortest_form_check_knows_repeats()
{
    QFETCH(Digits, key);
    QFETCH(bool, shortest);
    QCOMPARE(is_shortest_form(key), shortest);
}

void TestGuessKeys::counts_the_latin_letters_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("letters");
    QTest::newRow("empty") << QString() << 0;
    QTest::newRow("both cases") << u"aZ mQ"_qs << 4;
    // The neighbours of a, z, A and Z in ASCII.
    QTest::newRow("edges") << u"@AZ[`az{"_qs << 4;
    QTest::newRow("accented and other alphabets") << u"\u00e9\u00df\u03a9\u044f\u4e2d"_qs << 0;
    QTest::newRow("fullwidth and mathematical") << u"\uff41\U0001D400"_qs << 0;
    // The b keeps the two halves apart; side by side they would be one valid character.
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + u"b"_qs + QChar(0xDC00) << 1;
}

void TestGuessKeys::counts_the_latin_letters()
{
    QFETCH(QString, text);
    QFETCH(int, letters);
    // QCOMPARE wants both sides of one type, hence the cast.
    QCOMPARE(cipher::count_latin_letters(text), qsizetype(letters));
}

QTEST_GUILESS_MAIN(TestGuessKeys)
#include "tst_guess_keys.moc"
