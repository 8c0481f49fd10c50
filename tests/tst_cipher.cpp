/*
 * Checks a cipher that shifts Latin letters by the digits of a cycling key, along with the key
 * parser, the key generator and the task runner that come with it. Table rows fix the small cases
 * by hand. Longer texts are drawn from seeded generators and walked twice, by the fast code and by
 * a plainer or single-piece walk, and the two results must match. The recurring risk is a key that
 * slips by one turn where a text is cut, so many inputs put surrogate pairs and non-Latin letters
 * on such cuts.
 */
#include "cipher.h"
#include "fan_out.h"
#include "key_generator.h"
#include "shift_in_pieces.h"
#include "walk_block.h"

#include <QRandomGenerator>
#include <QTest>

#include <atomic>
#include <climits>
#include <stdexcept>

using cipher::Direction;
using Digits = std::vector<int>;

// QTest keeps table cells as variants, so both types must be known to the meta-type system before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Direction)
Q_DECLARE_METATYPE(Digits)

namespace {

// Code points above U+FFFF become two units, so U+1D400 is stored as D835 DC00. A surrogate value
// given on its own is below that limit and goes in as one unit, which is how the tests build
// unpaired halves.
QString from_ucs4(std::u32string_view code_points)
{
    // QString::fromUcs4 drops a leading U+FEFF; build the string by hand.
    QString text;
    for (char32_t c : code_points) {
        if (QChar::requiresSurrogates(c)) {
            text.append(QChar(QChar::highSurrogate(c)));
            text.append(QChar(QChar::lowSurrogate(c)));
        } else {
            text.append(QChar(static_cast<char16_t>(c)));
        }
    }
    return text;
}

// Code points that stress the walk: Latin letters of both cases, letters
// that take a turn without moving (BMP and astral), digits of several
// scripts, marks, separators, controls and unpaired surrogates.
QString random_text(QRandomGenerator& rng, int length)
{
    // The two surrogates at the end are drawn separately, so most stand unpaired, but D800
    // followed by chance by DFFF forms a real pair.
    static const char32_t pool[] = {
        U'a', U'm', U'z', U'A', U'Q', U'Z', U'0', U'9', U' ', U'\n', U'\r', U'\t', U'\0',
        U'.', U'é', U'ß', U'Ω', U'я', U'中', U'ا', U'\u00A0', U'\u2028', U'\u2029',
        U'\uFEFF', U'\u0301', U'\U0001D400', U'\U0001D7D7', U'\U0001F600', U'\u0663',
        0xD800, 0xDFFF,
    };
    std::u32string code_points;
    // The length counts code points. Astral ones take two units, so the text can come out longer
    // than asked for, and callers use its own size afterwards.
    for (int i = 0; i < length; ++i) {
        // About three of four draws give a small Latin letter, which yields long runs that do
        // move, broken now and then by something from the pool.
        const char32_t c = rng.bounded(4) == 0 ? pool[rng.bounded(int(std::size(pool)))]
                                               : char32_t(U'a' + rng.bounded(26));
        code_points.push_back(c);
    }
    return from_ucs4(code_points);
}

// A random text with short runs of surrogates (unpaired highs and lows, pairs
// that are letters and pairs that are not) laid over the units around edges
// of the fast walk: its 8-unit groups, its 16-byte key windows and its
// 1024-unit blocks, where a pair cut in two would lose its turn of the key.
QString random_text_with_edges(QRandomGenerator& rng, int length)
{
    // A zero second unit means that the entry is a single unpaired half; the writing loop skips
    // it.
    static const char16_t surrogates[][2] = {
        {0xD800, 0}, {0xDBFF, 0}, {0xDC00, 0}, {0xDFFF, 0},
        {0xD835, 0xDC00}, // U+1D400, a letter
        {0xD83D, 0xDE00}, // U+1F600, no letter
    };
    QString text = random_text(rng, length);
    const qsizetype n = text.size();
    if (n < 16)
        return text;
    // The number of runs grows with the length: 20000 code points get 2 + 312 = 314 runs.
    for (int run = 0; run < 2 + length / 64; ++run) {
        // The two draws give each of the three steps the same chance of one third: 1024 outright,
        // then 16 or 8 from an even split of the rest.
        const int step = rng.bounded(3) == 0 ? 1024 : rng.bounded(2) == 0 ? 16 : 8;
        const qsizetype edges = n / step;
        // The text is shorter than one step, so it has no such edge to write around.
        if (edges == 0)
            continue;
        // A run starts zero to three units before an edge. The smallest start is 8 - 3 = 5, so it
        // can't go below zero; the largest is n itself, and then the loop below writes nothing.
        // Starting at 1023 with a pair puts its halves at 1023 and 1024, on both sides of a block
        // edge.
        qsizetype at = step * (1 + rng.bounded(int(edges))) - rng.bounded(4);
        for (int units = 1 + rng.bounded(3); units > 0 && at < n; --units) {
            for (char16_t u : surrogates[rng.bounded(int(std::size(surrogates)))]) {
                // Units are overwritten in place, so the size stays n. The bound is tested for
                // each half, so a pair that begins on the last unit leaves just its high half
                // there.
                if (u != 0 && at < n)
                    text[at++] = QChar(u);
            }
        }
    }
    return text;
}

// The walk written the plain way, one code point at a time, to hold the
// fast one against on long texts.
QString reference_walk(const QString& text, const Digits& key, Direction direction)
{
    // The key must not be empty, since its size is the divisor that picks the digit. The turn
    // counter moves on letters alone: with key 1, 2, 3 the text "a1b" gives 1 to a, nothing to the
    // digit and 2 to b.
    QString out;
    std::size_t ki = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        // The bound comes before the look at the next unit, so a high half at the end of the text
        // counts as unpaired. An unpaired half is no letter and takes no turn.
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size()
                          && text[i + 1].isLowSurrogate();
        if (pair)
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
        if (QChar::isLetter(c)) {
            const int d = key[ki++ % key.size()];
            c = cipher::shift_char(c, direction == Direction::Forward ? d : -d);
        }
        // A pair is copied from the input, not from the shifted code point, which relies on
        // shift_char leaving astral letters as they are. Whatever is no pair fits in one unit, so
        // the narrowing loses nothing.
        out += pair ? text.mid(i, 2) : QString(QChar(char16_t(c)));
        if (pair)
            ++i;
    }
    return out;
}

// Where two long results part, for a failure message short enough to read.
QByteArray first_difference(const QString& actual, const QString& expected, int round)
{
    // If one text is the start of the other, the index reported is the length of the shorter one.
    qsizetype i = 0;
    while (i < actual.size() && i < expected.size() && actual[i] == expected[i])
        ++i;
    return QStringLiteral("round %1: first difference at unit %2 of %3")
        .arg(round)
        .arg(i)
        .arg(expected.size())
        .toUtf8();
}

} // namespace

// QtTest runs each private slot as a test, except those ending in _data: such a slot fills the
// table, and the slot of the same name then runs once for each row. The names must therefore be
// changed in pairs.
class TestCipher : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void shift_char_data();
    void shift_char();
    void parse_key_digits_data();
    void parse_key_digits();
    void parse_key_digits_refuses_data();
    void parse_key_digits_refuses();
    void shift_by_key_data();
    void shift_by_key();
    void shift_by_key_refuses_bad_keys();
    void round_trip_restores_every_text();
    void long_texts_match_the_plain_walk();
    void vector_and_portable_blocks_agree();
    void pieces_walk_as_one_data();
    void pieces_walk_as_one();
    void fan_out_runs_each_task_once_data();
    void fan_out_runs_each_task_once();
    void fan_out_throws_what_a_task_threw_data();
    void fan_out_throws_what_a_task_threw();
    void big_texts_walk_as_on_one_thread();
    void a_walk_into_old_memory_writes_only_its_own_data();
    void a_walk_into_old_memory_writes_only_its_own();
    void generated_keys_have_length_and_range();
};

void TestCipher::shift_char_data()
{
    QTest::addColumn<uint>("c");
    QTest::addColumn<int>("shift");
    QTest::addColumn<uint>("expected");

    QTest::newRow("a by 1") << uint('a') << 1 << uint('b');
    QTest::newRow("z wraps to a") << uint('z') << 1 << uint('a');
    // z is letter 25 counted from zero; 25 + 9 = 34, less 26 is 8, which is i.
    QTest::newRow("z by 9") << uint('z') << 9 << uint('i');
    QTest::newRow("a back wraps to z") << uint('a') << -1 << uint('z');
    // 0 - 9 is negative, so a full turn is added: 17, which is r.
    QTest::newRow("a back by 9") << uint('a') << -9 << uint('r');
    QTest::newRow("Z wraps to A") << uint('Z') << 1 << uint('A');
    QTest::newRow("A back wraps to Z") << uint('A') << -1 << uint('Z');
    QTest::newRow("by 0") << uint('q') << 0 << uint('q');
    QTest::newRow("full turns") << uint('m') << 26 * 1000 << uint('m');
    QTest::newRow("full turns back") << uint('m') << -26 * 1000 << uint('m');
    // INT_MAX = 26 * 82595524 + 23; INT_MIN = -(26 * 82595524 + 24).
    QTest::newRow("INT_MAX") << uint('a') << INT_MAX << uint('x');
    // The remainder of -24 plus 26 is 2, so a becomes c. INT_MIN has no positive counterpart in
    // int, so a shift that negates its argument first would overflow here.
    QTest::newRow("INT_MIN") << uint('a') << INT_MIN << uint('c');
    // 25 + 23 = 48, less 26 is 22, which is W.
    QTest::newRow("INT_MAX from z") << uint('Z') << INT_MAX << uint('W');
    QTest::newRow("accented letter stays") << uint(U'é') << 3 << uint(U'é');
    QTest::newRow("digit stays") << uint('5') << 3 << uint('5');
    // The backtick and the opening bracket are the direct neighbours of a and Z in ASCII, so these
    // two rows catch a range test that is off by one.
    QTest::newRow("before a stays") << uint('`') << 1 << uint('`');
    QTest::newRow("after Z stays") << uint('[') << -1 << uint('[');
    QTest::newRow("astral letter stays") << uint(0x1D400) << 1 << uint(0x1D400);
}

void TestCipher::shift_char()
{
    QFETCH(uint, c);
    QFETCH(int, shift);
    QFETCH(uint, expected);
    QCOMPARE(uint(cipher::shift_char(char32_t(c), shift)), expected);
}

void TestCipher::parse_key_digits_data()
{
    QTest::addColumn<QString>("key_text");
    QTest::addColumn<Digits>("expected");

    QTest::newRow("ascii") << u"31415"_qs << Digits{3, 1, 4, 1, 5};
    QTest::newRow("zero") << u"0"_qs << Digits{0};
    // The superscript two is skipped like the letters around it, though Unicode gives it a digit
    // value; it is not a decimal digit.
    QTest::newRow("others skipped") << u" a1-b2 ²c"_qs << Digits{1, 2};
    QTest::newRow("arabic-indic") << u"\u0663\u0664"_qs << Digits{3, 4};
    QTest::newRow("devanagari") << u"\u096D"_qs << Digits{7};
    QTest::newRow("fullwidth") << u"\uFF13"_qs << Digits{3};
    // This digit is stored as a surrogate pair, so the parser has to join the halves before it
    // asks for the value.
    QTest::newRow("astral bold nine") << from_ucs4(U"x\U0001D7D7y") << Digits{9};
}

void TestCipher::parse_key_digits()
{
    QFETCH(QString, key_text);
    QFETCH(Digits, expected);
    QCOMPARE(cipher::parse_key_digits(key_text), expected);
}

void TestCipher::parse_key_digits_refuses_data()
{
    QTest::addColumn<QString>("key_text");
    QTest::newRow("empty") << QString();
    QTest::newRow("letters") << u"abc"_qs;
    QTest::newRow("spaces") << u"   "_qs;
    QTest::newRow("superscript is no decimal digit") << u"\u00B2"_qs;
    QTest::newRow("roman numeral") << u"\u2167"_qs;
    // D835 is the high half of the bold nine accepted above; without its partner it gives no
    // digit.
    QTest::newRow("unpaired surrogate") << QString(QChar(0xD835));
}

void TestCipher::parse_key_digits_refuses()
{
    QFETCH(QString, key_text);
    try {
        cipher::parse_key_digits(key_text);
        // QFAIL returns from the slot, so a call that throws nothing fails the row. The try block
        // is written out because the message is checked too, not just the type.
        QFAIL("no error for a key without digits");
    } catch (const cipher::KeyWithoutDigits& error) {
        QCOMPARE(QString::fromUtf8(error.what()), u"Key must contain digits"_qs);
    }
}

void TestCipher::shift_by_key_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Digits>("key");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<QString>("expected");

    const auto F = Direction::Forward;
    const auto B = Direction::Backward;
    QTest::newRow("caesar") << u"Hello, World"_qs << Digits{3} << F << u"Khoor, Zruog"_qs;
    QTest::newRow("caesar back") << u"Khoor, Zruog"_qs << Digits{3} << B << u"Hello, World"_qs;
    QTest::newRow("digits cycle") << u"aaaaa"_qs << Digits{1, 2, 3} << F << u"bcdbc"_qs;
    // The zero moves nothing but uses up its turn. Were it skipped, every letter would move by 1
    // and the result would be "bcbc".
    QTest::newRow("zero takes a turn") << u"abab"_qs << Digits{0, 1} << F << u"acac"_qs;
    QTest::newRow("all zeros") << u"Plain text"_qs << Digits{0, 0} << F << u"Plain text"_qs;
    QTest::newRow("wrap both cases") << u"zZ"_qs << Digits{2} << F << u"bB"_qs;
    QTest::newRow("wrap back") << u"aA"_qs << Digits{2} << B << u"yY"_qs;
    // The letters a, b and c take 1, 2 and 3. Had the digit, the spaces or the line break used
    // turns, b and c would land elsewhere.
    QTest::newRow("non-letters take no turn") << u"a1 b!\nc"_qs << Digits{1, 2, 3} << F
                                              << u"b1 d!\nf"_qs;
    QTest::newRow("accented letter takes a turn") << u"aéb"_qs << Digits{1, 2, 3} << F
                                                  << u"bée"_qs;
    // Six letters share five digits: β, я and 中 use up 2, 3 and 5 unchanged, b takes 4 and becomes
    // f, and c starts the key again with 1.
    QTest::newRow("greek, cyrillic, han take turns") << u"aβяb中c"_qs << Digits{1, 2, 3, 4, 5}
                                                     << F << u"bβяf中d"_qs;
    // The pair uses up the 2, so b moves by 3 to e. Counted as two letters it would send b back to
    // the digit 1, and as none it would leave b the 2.
    QTest::newRow("astral letter is one turn") << from_ucs4(U"a\U0001D400b") << Digits{1, 2, 3}
                                               << F << from_ucs4(U"b\U0001D400e");
    QTest::newRow("emoji takes no turn") << from_ucs4(U"a\U0001F600b") << Digits{1, 2} << F
                                         << from_ucs4(U"b\U0001F600d");
    const QChar high(0xD800), low(0xDFFF);
    QTest::newRow("unpaired surrogates pass") << u'a' + QString(high) + u'b' + low << Digits{1, 2}
                                              << F << u'b' + QString(high) + u'd' + low;
    // The pair after the unpaired high surrogate starts the second block of
    // the fast walk; its halves must stay together to take their turn.
    const QString lone_high_then_pair = QString(QChar(0xD800)) + from_ucs4(U"\U0001D400");
    // The 1023 letters end on digit 1, the unpaired half fills unit 1023, and the pair from 1024
    // takes the 2. The last letters therefore start on 1 again and read "bcbc"; with the pair's
    // turn lost they would read "cbcb".
    QTest::newRow("unpaired high, then a pair, at a block edge")
        << u"a"_qs.repeated(1023) + lone_high_then_pair + u"aaaa"_qs << Digits{1, 2} << F
        << u"bc"_qs.repeated(511) + u'b' + lone_high_then_pair + u"bcbc"_qs;
    QTest::newRow("leading BOM stays") << from_ucs4(U"\uFEFFab") << Digits{1} << F
                                       << from_ucs4(U"\uFEFFbc");
    QTest::newRow("no letters") << u"123 !?\n"_qs << Digits{5} << F << u"123 !?\n"_qs;
    QTest::newRow("empty") << QString() << Digits{5} << F << QString();
    QTest::newRow("CR LF kept") << u"a\r\nb\rc"_qs << Digits{1} << F << u"b\r\nc\rd"_qs;
}

void TestCipher::shift_by_key()
{
    QFETCH(QString, text);
    QFETCH(Digits, key);
    QFETCH(Direction, direction);
    QFETCH(QString, expected);
    QCOMPARE(cipher::shift_by_key(text, key, direction), expected);
}

void TestCipher::shift_by_key_refuses_bad_keys()
{
    // An empty key has its own error type. Digits just outside 0 to 9, on either side, are refused
    // as invalid arguments.
    QVERIFY_THROWS_EXCEPTION(cipher::KeyWithoutDigits,
                             cipher::shift_by_key(u"abc", Digits{}, Direction::Forward));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             cipher::shift_by_key(u"abc", Digits{10}, Direction::Forward));
    QVERIFY_THROWS_EXCEPTION(std::invalid_argument,
                             cipher::shift_by_key(u"abc", Digits{-1}, Direction::Backward));
}

void TestCipher::round_trip_restores_every_text()
{
    QRandomGenerator rng(20261221);
    for (int round = 0; round < 500; ++round) {
        // Lengths run from 0 to 199, so empty texts come up too.
        const QString text = random_text(rng, int(rng.bounded(200)));
        // The parentheses make a vector of that many zeros, 1 to 11 of them, for the loop to fill;
        // braces would make one element holding the number.
        Digits key(rng.bounded(1, 12));
        for (int& d : key)
            d = int(rng.bounded(10));

        const QString enciphered = cipher::shift_by_key(text, key, Direction::Forward);
        // The sizes are compared first because the loop reads both texts at the same index.
        QCOMPARE(enciphered.size(), text.size());
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar plain = text[i];
            const QChar cipher_char = enciphered[i];
            const bool latin_lower = plain >= u'a' && plain <= u'z';
            const bool latin_upper = plain >= u'A' && plain <= u'Z';
            // Latin letters must stay in the alphabet of their own case and every other unit must
            // come back unchanged, surrogate halves included.
            if (latin_lower)
                QVERIFY(cipher_char >= u'a' && cipher_char <= u'z');
            else if (latin_upper)
                QVERIFY(cipher_char >= u'A' && cipher_char <= u'Z');
            else
                QCOMPARE(cipher_char, plain);
        }
        // Going back works because enciphering keeps letters letters, so the backward walk meets
        // the same digit at each place.
        QCOMPARE(cipher::shift_by_key(enciphered, key, Direction::Backward), text);
    }
}

void TestCipher::long_texts_match_the_plain_walk()
{
    // Long enough to cross many blocks of the fast walk, with runs of ASCII
    // of every length and surrogate pairs at every offset.
    QRandomGenerator rng(42);
    for (int round = 0; round < 20; ++round) {
        QString text = random_text_with_edges(rng, 20000);
        if (round % 2) {
            // A pair across the first block edge; the prefix keeps the
            // other edges where they were.
            const QString x = u"x"_qs.repeated(1023);
            // The pair takes units 1023 and 1024. The prefix is 1023 + 2 + 1023 = 2048 units,
            // exactly two blocks, so the text after it keeps its place relative to the edges.
            text = x + u"\U0001D400"_qs + x + text;
        }
        // Lengths of 1 to 39 give keys both shorter and longer than a 16-byte key window.
        Digits key(rng.bounded(1, 40));
        for (int& d : key)
            d = int(rng.bounded(10));
        for (const auto direction : {Direction::Forward, Direction::Backward}) {
            const QString fast = cipher::shift_by_key(text, key, direction);
            const QString plain = reference_walk(text, key, direction);
            QVERIFY2(fast == plain, first_difference(fast, plain, round).constData());
        }
    }
}

void TestCipher::vector_and_portable_blocks_agree()
{
    QRandomGenerator rng(99);
    // The block functions are given no key length, so the digits lie here as one long run instead
    // of a short key that cycles.
    std::vector<unsigned char> turns(2000 + 16);
    for (unsigned char& d : turns)
        d = static_cast<unsigned char>(rng.bounded(10));
    for (int round = 0; round < 200; ++round) {
        const QString text = random_text_with_edges(rng, int(rng.bounded(2000)));
        const auto n = std::size_t(text.size());
        for (const auto direction : {Direction::Forward, Direction::Backward}) {
            // A walk keeps the number of units, so both outputs have exactly n. They get separate
            // buffers so that neither result can hide an error in the other.
            std::u16string fast(n, u'\0'), portable(n, u'\0');
            const std::size_t fast_turns = cipher::detail::walk_block(
                QStringView(text).utf16(), fast.data(), n, turns.data(), direction);
            const std::size_t portable_turns = cipher::detail::walk_block_portable(
                QStringView(text).utf16(), portable.data(), n, turns.data(), direction);
            // Each walk returns how many turns it used. A wrong count would put the text after the
            // block at the wrong digit even where the block itself is right.
            QCOMPARE(fast_turns, portable_turns);
            QVERIFY(fast == portable);
        }
        // The counts that place pieces in the key see the same letters.
        QCOMPARE(cipher::detail::count_letters(QStringView(text).utf16(), n),
                 cipher::detail::walk_block_portable(QStringView(text).utf16(),
                                                     std::u16string(n, u'\0').data(), n,
                                                     turns.data(), Direction::Forward));
        // Together with the check above, this ties both counters to the turns the portable walk
        // used.
        QCOMPARE(cipher::detail::count_letters_portable(QStringView(text).utf16(), n),
                 cipher::detail::count_letters(QStringView(text).utf16(), n));
    }
}

void TestCipher::pieces_walk_as_one_data()
{
    QTest::addColumn<QString>("text");
    // The cells below are cast to qsizetype because QTest wants the exact type of the column; a
    // plain int would not match.
    QTest::addColumn<qsizetype>("piece_units");
    QTest::addColumn<int>("threads");

    const QString letter_pair = from_ucs4(U"\U0001D400"); // one letter, one turn
    const QString emoji_pair = from_ucs4(U"\U0001F600"); // no letter
    const QChar high(0xD835), low(0xDC00);
    // Cuts at 3, 6, 9, ...: every fourth one would fall inside a pair.
    const QString pairs_after_two = (u"ab"_qs + letter_pair).repeated(60);
    QTest::newRow("pairs cut every fourth piece") << pairs_after_two << qsizetype(3) << 4;
    QTest::newRow("pairs cut at every unit") << pairs_after_two << qsizetype(1) << 3;
    QTest::newRow("emoji pairs cut") << (u"xy"_qs + emoji_pair).repeated(60) << qsizetype(3) << 4;
    // The high half before the cut has no partner: the cut stays, and the
    // pair after it keeps its turn.
    QTest::newRow("unpaired high, then a pair, at a cut")
        << (u"a"_qs + high + letter_pair + u"b"_qs).repeated(40) << qsizetype(2) << 3;
    QTest::newRow("unpaired halves at cuts")
        << (u"ab"_qs + low + high + u"cd"_qs + high).repeated(40) << qsizetype(3) << 4;
    // The text has 18 letters and a pair, 20 units in all, so a cut at 19 falls between the last
    // two halves.
    QTest::newRow("pair before a text's end") << u"abcdef"_qs.repeated(3) + letter_pair
                                              << qsizetype(19) << 2;
    // Combining marks are no letters: they take no turn, and a piece that begins with one must not
    // count it.
    QTest::newRow("combining marks at cuts")
        << u"e\u0301a\u0300\u0301Zo\u0308"_qs.repeated(50) << qsizetype(2) << 5;
    QTest::newRow("non-Latin letters at cuts")
        << u"aβяb中c\u0627d\u05D0E\u3042f\u00E9"_qs.repeated(50) << qsizetype(5) << 4;
    // 45 units repeated 70 times make 3150, so pieces of 1000 give four pieces for the 16 threads
    // in the row further down.
    const QString prose = u"The quick brown fox jumps over the lazy dog. "_qs.repeated(70);
    QTest::newRow("ASCII, pieces of seven") << prose << qsizetype(7) << 8;
    QTest::newRow("ASCII, pieces past a vector group") << prose << qsizetype(17) << 3;
    QTest::newRow("ASCII, pieces past a block") << prose << qsizetype(1025) << 2;
    QTest::newRow("ASCII, a block edge in each piece") << prose << qsizetype(1500) << 2;
    QTest::newRow("more threads than pieces") << prose << qsizetype(1000) << 16;
    QTest::newRow("one thread, many pieces") << prose << qsizetype(64) << 1;
    QTest::newRow("shorter than a piece") << u"abc"_qs << qsizetype(100) << 4;
    QTest::newRow("empty") << QString() << qsizetype(1) << 4;
    QRandomGenerator rng(2026);
    // These sizes lie on or next to the 8-unit groups and the 1024-unit blocks.
    for (const qsizetype piece : {1, 8, 9, 1000, 1023, 1024}) {
        QTest::addRow("random, pieces of %lld", static_cast<long long>(piece))
            << random_text_with_edges(rng, 6000) << piece << 4;
    }
}

void TestCipher::pieces_walk_as_one()
{
    QFETCH(QString, text);
    QFETCH(qsizetype, piece_units);
    QFETCH(int, threads);

    // Prefixes of this list serve as keys of length 1 to 12. A piece has to start at the number of
    // letters before it, modulo the key length: after 7 letters, a key of 5 goes on at index 2. A
    // miscount that one length hides shows up at another.
    const Digits digits = {9, 0, 5, 1, 7, 2, 8, 3, 6, 4, 0, 1};
    for (std::size_t length = 1; length <= digits.size(); ++length) {
        const Digits key(digits.begin(), digits.begin() + std::ptrdiff_t(length));
        for (const auto direction : {Direction::Forward, Direction::Backward}) {
            // One piece on one thread is the yardstick. For the empty row this passes a piece size
            // of 0, which must be accepted. An error common to both calls would not show here; the
            // tests against the plain walk and the fixed rows cover that.
            const QString one = cipher::detail::shift_by_key_in_pieces(text, key, direction,
                                                                       text.size(), 1);
            const QString pieces = cipher::detail::shift_by_key_in_pieces(text, key, direction,
                                                                          piece_units, threads);
            QVERIFY2(pieces == one, first_difference(pieces, one, int(length)).constData());
        }
    }
}

void TestCipher::big_texts_walk_as_on_one_thread()
{
    // Big enough for shift_by_key to cut it into pieces on any machine with
    // two cores, and built of a varied text so that the cuts fall anywhere.
    QRandomGenerator rng(5);
    // At least 9001 units repeated 520 times make more than 4.6 million.
    const QString text = random_text_with_edges(rng, 9001).repeated(520);
    const Digits key = {2, 7, 1, 8, 2, 8, 1};
    for (const auto direction : {Direction::Forward, Direction::Backward}) {
        const QString walked = cipher::shift_by_key(text, key, direction);
        const QString one = cipher::detail::shift_by_key_in_pieces(text, key, direction,
                                                                   text.size(), 1);
        QVERIFY2(walked == one, first_difference(walked, one, 0).constData());
    }
}

void TestCipher::a_walk_into_old_memory_writes_only_its_own_data()
{
    QTest::addColumn<qsizetype>("old_units");
    QTest::addColumn<bool>("shared");
    QTest::addColumn<bool>("reused");
    // The result has 300,000 units, and the old sizes in the rows are to be read against that
    // number.
    QTest::newRow("the same size") << qsizetype(300'000) << false << true;
    QTest::newRow("a little longer") << qsizetype(310'000) << false << true;
    // Kept for a short result, it would hold memory for nothing.
    QTest::newRow("far longer") << qsizetype(3'000'000) << false << false;
    QTest::newRow("shorter") << qsizetype(1000) << false << false;
    QTest::newRow("held elsewhere too") << qsizetype(300'000) << true << false;
    QTest::newRow("none") << qsizetype(0) << false << false;
}

// The old output's memory serves the result where it is its own and about
// its size; a text that someone else holds too is never written over.
void TestCipher::a_walk_into_old_memory_writes_only_its_own()
{
    QFETCH(qsizetype, old_units);
    QFETCH(bool, shared);
    QFETCH(bool, reused);
    QRandomGenerator rng(11);
    // The repeats give at least 330,000 units, so left cuts the text to exactly 300,000, whatever
    // the number of pairs drawn.
    const QString text = random_text_with_edges(rng, 3000).repeated(110).left(300'000);
    const Digits key = {3, 1, 4, 1, 5};
    const QString fresh = cipher::shift_by_key(text, key, Direction::Forward);
    QString storage = old_units > 0 ? QString(old_units, u'q') : QString();
    // Copying a QString shares its memory, so with a second holder the old text no longer belongs
    // to the storage alone.
    const QString other_holder = shared ? storage : QString();
    // The address is taken before the move, and with constData because data would detach a shared
    // string and change what is tested.
    const QChar* old_memory = storage.constData();
    const QString walked = cipher::shift_by_key(text, key, Direction::Forward, std::move(storage));
    QVERIFY2(walked == fresh, first_difference(walked, fresh, 0).constData());
    // Freed, old memory may come back as new at the same place: the room
    // the result has tells the two apart.
    QCOMPARE(walked.constData() == old_memory && walked.capacity() >= old_units, reused);
    // The walk must have left the other holder's text as it was, still all q.
    if (shared)
        QCOMPARE(other_holder, QString(old_units, u'q'));
}

void TestCipher::generated_keys_have_length_and_range()
{
    // A seeded generator makes every run draw the same digits: in 2400 draws
    // each of 1..9 comes about 267 times, far above the 100 asked for.
    QRandomGenerator rng(7);
    int seen[10] = {};
    for (int i = 0; i < 400; ++i) {
        const QString single = cipher::generate_key(cipher::KeyMode::Single, rng);
        const QString multi = cipher::generate_key(cipher::KeyMode::Multi, rng);
        QCOMPARE(single.size(), 1);
        QCOMPARE(multi.size(), 5);
        for (QChar c : single + multi) {
            QVERIFY2(c >= u'1' && c <= u'9', qPrintable(single + multi));
            // The range check above returns on failure, so the index stays within 1 to 9.
            ++seen[c.unicode() - u'0'];
        }
    }
    QCOMPARE(seen[0], 0);
    for (int d = 1; d <= 9; ++d)
        QVERIFY2(seen[d] > 100, qPrintable(QString::number(d)));
}

void TestCipher::fan_out_runs_each_task_once_data()
{
    QTest::addColumn<int>("tasks");
    QTest::addColumn<int>("threads");
    QTest::newRow("no task") << 0 << 4;
    QTest::newRow("one task, many threads") << 1 << 8;
    QTest::newRow("many tasks, one thread") << 500 << 1;
    QTest::newRow("many tasks, more threads than cores") << 500 << 4096;
}

// Every task once, on no more threads than the cores and the tasks allow.
void TestCipher::fan_out_runs_each_task_once()
{
    QFETCH(int, tasks);
    QFETCH(int, threads);
    // Atomics can be neither copied nor moved, so the vector is made at its full size and does not
    // grow.
    std::vector<std::atomic<int>> runs(static_cast<std::size_t>(tasks));
    std::atomic<int> running {0};
    std::atomic<int> most_running {0};
    cipher::fan_out(std::size_t(tasks), threads, [&](std::size_t task) {
        const int now = ++running;
        // Raises the maximum without a lock. When another thread gets in first, the failed
        // exchange loads its value into seen: with now at 3 and a 4 just stored, the loop ends and
        // the 4 stays.
        for (int seen = most_running; now > seen && !most_running.compare_exchange_weak(seen, now);) {
        }
        ++runs[task];
        --running;
    });
    // The checks wait until fan_out is back, since a failing QCOMPARE returns from the function it
    // stands in and inside the lambda would leave just that one task.
    for (const std::atomic<int>& run : runs)
        QCOMPARE(run.load(), 1);
    // With no tasks the limit is taken as 1 and the count stays 0. One task on 8 threads allows 1,
    // and 500 tasks on 4096 threads allow as many as there are cores, up to 500.
    QVERIFY(most_running <= std::min({threads, std::max(tasks, 1), cipher::available_cores()}));
}

// The first exception of a task comes out of fan_out, once its threads
// are done. On one thread the tasks after it are left; on several, how many
// others start before they hear of it depends on the scheduler.
void TestCipher::fan_out_throws_what_a_task_threw_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("one thread") << 1;
    QTest::newRow("four threads") << 4;
}

void TestCipher::fan_out_throws_what_a_task_threw()
{
    QFETCH(int, threads);
    std::atomic<int> ran {0};
    try {
        cipher::fan_out(100000, threads, [&](std::size_t task) {
            // Counted before the throw, so the failing task is included: tasks 0 to 10 make the 11
            // expected on one thread.
            ++ran;
            if (task == 10)
                throw std::runtime_error("task 10 failed");
        });
        QFAIL("nothing was thrown");
    } catch (const std::runtime_error& error) {
        // Catching the type and comparing the text shows that the task's own exception arrives,
        // not a general replacement.
        QCOMPARE(QByteArray(error.what()), QByteArray("task 10 failed"));
    }
    if (threads == 1)
        QCOMPARE(ran.load(), 11);
}

// Runs the slots under a QCoreApplication, without a GUI. The class with Q_OBJECT is defined in a
// .cpp file, so the output of moc has to be included after it for its meta-object to be built.
QTEST_GUILESS_MAIN(TestCipher)
#include "tst_cipher.moc"
