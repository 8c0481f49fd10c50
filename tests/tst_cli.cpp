// The command line's cipher walk against the window's: cipher::Utf8Walk and
// the blocks of quindles-decoder-cli against cipher::shift_by_key, over
// random UTF-8 of many scripts cut into reads of every size, and its UTF-8
// test against Qt's decoder, which the window's loading uses.
#include "cipher.h"
#include "cipher_stream.h"
#include "parallel_cipher.h"
#include "walk_utf8.h"

#include <QFile>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <array>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

// Code points from many scripts, letters and not: ASCII, controls the
// window would keep or change (CR, NUL), a byte order mark, accented Latin,
// Greek, Cyrillic, Hebrew, Arabic, Devanagari with its combining signs,
// CJK, Hangul, kana, non-Latin digits, and letters, symbols and emoji
// outside the Basic Multilingual Plane.
constexpr std::array<char32_t, 44> code_points = {
    U'a', U'z', U'A', U'Z', U'm', U'Q', U' ', U'.', U'\n', U'\r', U'\t', U'\0', U'0', U'9',
    0xFEFF, 0x00E9, 0x00C5, 0x00DF, 0x00A0, 0x2019, 0x2014, 0x03B1, 0x03A9, 0x0436,
    0x042F, 0x05D0, 0x0627, 0x0915, 0x093F, 0x0301, 0x4E2D, 0x6587, 0xAC00, 0x30AB,
    0x0663, 0x0967, 0x1D400, 0x10330, 0x20000, 0x1F600, 0x1F44D, 0x10FFFD, 0xFFFD, 0x07FF};

QByteArray random_text(QRandomGenerator& rng, int length)
{
    QString text;
    for (int i = 0; i < length; ++i) {
        // Runs of ASCII letters, as in most texts, reach the vector loop.
        if (rng.bounded(3) == 0) {
            for (int run = rng.bounded(40); run > 0; --run)
                text += QChar(char16_t((rng.bounded(2) ? u'a' : u'A') + rng.bounded(26)));
        }
        const char32_t c = code_points[rng.bounded(int(code_points.size()))];
        text += QString::fromUcs4(&c, 1);
    }
    return text.toUtf8();
}

std::vector<int> random_key(QRandomGenerator& rng, int length)
{
    std::vector<int> key(std::size_t(length), 0);
    for (int& d : key)
        d = rng.bounded(10);
    return key;
}

// What the window makes of the same text.
QByteArray window_result(const QByteArray& text, const std::vector<int>& key, cipher::Direction direction)
{
    return cipher::shift_by_key(QString::fromUtf8(text), key, direction).toUtf8();
}

// The text walked in reads of the sizes `sizes` gives, one after the other.
template <typename Sizes>
QByteArray walked(QByteArray text, const std::vector<int>& key, cipher::Direction direction, Sizes sizes,
                  cipher::Utf8Walk::Loop loop = cipher::Utf8Walk::Loop::Fastest)
{
    cipher::Utf8Walk walk(key, direction, loop);
    for (qsizetype at = 0; at < text.size();) {
        const qsizetype n = std::min<qsizetype>(sizes(), text.size() - at);
        if (!walk.walk(text.data() + at, std::size_t(n)))
            return "refused at " + QByteArray::number(walk.bad_offset());
        at += n;
    }
    if (!walk.finish())
        return "cut at " + QByteArray::number(walk.bad_offset());
    return text;
}

bool valid_utf8(QByteArrayView bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString decoded = decoder.decode(bytes); // decoding happens only on conversion
    return !decoder.hasError();
}

// What a source of pieces gives, and the failure it ends with, if any.
template <typename Pieces>
QByteArray drained(Pieces& pieces)
{
    QByteArray out;
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        out += piece;
    if (pieces.failure())
        out += QByteArray("|") + pieces.failure()->what();
    return out;
}

// The command line's walk of `path`, one block after the other.
QByteArray sequential(const QString& path, const std::vector<int>& key, cipher::Direction direction,
                      std::uint64_t start_letter = 0)
{
    quindle::cli::Input input(path);
    quindle::cli::CipherPieces pieces(input, key, direction, quindle::cli::cipher_block_size, start_letter);
    return drained(pieces);
}

// The same walk on `threads` threads in chunks of `chunk` bytes, of the
// file itself (read in place) or of the same bytes through a pipe.
QByteArray side_by_side(const QString& path, const std::vector<int>& key, cipher::Direction direction,
                        std::uint64_t start_letter, int threads, std::size_t chunk, bool through_pipe)
{
    using quindle::cli::ParallelPieces;
    if (!through_pipe) {
        quindle::cli::Input input(path);
        ParallelPieces pieces(input, key, direction, start_letter, threads, ParallelPieces::Mode::Walk, chunk);
        return drained(pieces);
    }
    const QString fifo = path + u".fifo"_s;
    if (::mkfifo(QFile::encodeName(fifo).constData(), 0600) != 0)
        return "no fifo";
    // Written in small pieces, so that reads come short and cut characters.
    std::jthread feeder([&] {
        const QByteArray text = [&] {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_CLOEXEC);
        for (qsizetype at = 0; fd >= 0 && at < text.size();) {
            const ssize_t n = ::write(fd, text.constData() + at, std::size_t(std::min<qsizetype>(text.size() - at, 1 + at % 7)));
            if (n <= 0)
                break;
            at += n;
        }
        if (fd >= 0)
            ::close(fd);
    });
    QByteArray out;
    {
        quindle::cli::Input input(fifo);
        ParallelPieces pieces(input, key, direction, start_letter, threads, ParallelPieces::Mode::Walk, chunk);
        out = drained(pieces);
        // A walk that stopped early leaves the rest unread: drain it, or
        // the feeder would wait for a reader for ever.
        char sink[4096];
        while (input.read(sink, sizeof sink) > 0) {
        }
    }
    feeder.join();
    QFile::remove(fifo);
    // The stream's name in a message is the pipe's.
    return out.replace(QFile::encodeName(fifo), QFile::encodeName(path));
}

bool write_file_bytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestCli : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void walk_is_the_windows_cipher_data();
    void walk_is_the_windows_cipher();
    void every_character_is_told_as_qt_tells_it();
    void a_letter_cut_anywhere_takes_one_turn_data();
    void a_letter_cut_anywhere_takes_one_turn();
    void refuses_what_qt_refuses_data();
    void refuses_what_qt_refuses();
    void blocks_of_the_command_line();
    void bad_byte_at_a_block_edge_is_told_by_its_offset_data();
    void bad_byte_at_a_block_edge_is_told_by_its_offset();
    void chunks_side_by_side_are_the_blocks_data();
    void chunks_side_by_side_are_the_blocks();
    void broken_text_side_by_side_data();
    void broken_text_side_by_side();
    void letter_count_data();
    void letter_count();
    void a_start_letter_joins_pieces();
};

void TestCli::walk_is_the_windows_cipher_data()
{
    QTest::addColumn<int>("key_length");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<bool>("portable");
    for (const int length : {1, 2, 3, 7, 8, 15, 16, 17, 31, 40}) {
        for (const bool forward : {true, false}) {
            QTest::addRow("%d digits %s", length, forward ? "forward" : "backward")
                << length << forward << false;
        }
    }
    // The loop of processors without vector instructions.
    for (const int length : {1, 8, 40}) {
        QTest::addRow("%d digits forward, portable loop", length) << length << true << true;
        QTest::addRow("%d digits backward, portable loop", length) << length << false << true;
    }
}

// Reads of every size from 1 to 40 bytes, and of random sizes, cut
// characters of two, three and four bytes at each of their places.
void TestCli::walk_is_the_windows_cipher()
{
    QFETCH(int, key_length);
    QFETCH(bool, forward);
    QFETCH(bool, portable);
    const auto direction = forward ? cipher::Direction::Forward : cipher::Direction::Backward;
    const auto loop = portable ? cipher::Utf8Walk::Loop::Portable : cipher::Utf8Walk::Loop::Fastest;
    QRandomGenerator rng(quint32(key_length * 2 + forward));
    for (int round = 0; round < 12; ++round) {
        const std::vector<int> key = random_key(rng, key_length);
        const QByteArray text = random_text(rng, rng.bounded(1, 400));
        const QByteArray expected = window_result(text, key, direction);
        for (int size = 1; size <= 40; ++size)
            QCOMPARE(walked(text, key, direction, [&] { return size; }, loop), expected);
        QCOMPARE(walked(text, key, direction, [&] { return rng.bounded(1, 5000); }, loop), expected);
        QCOMPARE(walked(text, key, direction, [&] { return qsizetype(text.size()); }, loop), expected);
    }
}

// Every code point above ASCII, three in a row and then a Latin letter that
// shows, by the key's digit it takes, how many letters came before: a
// single character told otherwise than Qt's table tells it changes every
// letter after it.
void TestCli::every_character_is_told_as_qt_tells_it()
{
    QString text;
    int in_row = 0;
    for (char32_t c = 0x80; c <= 0x10FFFF; c += c < 0x10000 ? 1 : 17) {
        if (c >= 0xD800 && c < 0xE000)
            continue;
        text += QString::fromUcs4(&c, 1);
        if (++in_row % 3 == 0)
            text += u'a';
    }
    const QByteArray bytes = text.toUtf8();
    for (const auto direction : {cipher::Direction::Forward, cipher::Direction::Backward}) {
        const QByteArray expected = window_result(bytes, {0, 1, 2}, direction);
        QCOMPARE(walked(bytes, {0, 1, 2}, direction, [&] { return bytes.size(); }), expected);
        // And walked from a count's marks, as the command line's threads do.
        std::vector<std::uint64_t> marks(cipher::utf8_mark_words(std::size_t(bytes.size())), 0);
        cipher::count_utf8_letters(bytes.constData(), std::size_t(bytes.size()), cipher::Utf8Walk::Loop::Fastest,
                                   marks.data());
        QByteArray marked = bytes;
        cipher::Utf8Walk walk({0, 1, 2}, direction);
        walk.walk_marked(marked.data(), std::size_t(marked.size()), marks.data());
        QCOMPARE(marked, expected);
        const cipher::Utf8Count count = cipher::count_utf8_letters(bytes.constData(), std::size_t(bytes.size()));
        QVERIFY(count.whole);
        qsizetype letters = 0;
        for (const char32_t c : text.toUcs4())
            letters += QChar::isLetter(c);
        QCOMPARE(count.letters, std::uint64_t(letters));
    }
}

void TestCli::a_letter_cut_anywhere_takes_one_turn_data()
{
    QTest::addColumn<QString>("letter");
    QTest::newRow("two bytes: Cyrillic zhe") << u"ж"_s;
    QTest::newRow("three bytes: CJK") << u"中"_s;
    QTest::newRow("four bytes: Gothic ahsa") << QString::fromUcs4(U"\U00010330");
    QTest::newRow("four bytes, no letter: emoji") << QString::fromUcs4(U"\U0001F600");
    QTest::newRow("two bytes, no letter: acute accent") << u"\u0301"_s;
}

// The letter at every offset of a read, and every cut through it: the
// letters after it take the turns they take in the window.
void TestCli::a_letter_cut_anywhere_takes_one_turn()
{
    QFETCH(QString, letter);
    const std::vector<int> key = {1, 2, 3, 4, 5};
    for (int before = 0; before < 20; ++before) {
        const QByteArray text = QByteArray(before, 'a') + letter.toUtf8() + "abcdefghijklmnopqrstuvwxyz";
        const QByteArray expected = window_result(text, key, cipher::Direction::Forward);
        for (qsizetype cut = 1; cut < text.size(); ++cut) {
            for (qsizetype second = cut + 1; second <= std::min(text.size(), cut + 4); ++second) {
                std::array<qsizetype, 3> sizes {cut, second - cut, text.size()};
                std::size_t next = 0;
                QCOMPARE(walked(text, key, cipher::Direction::Forward, [&] { return sizes[next++]; }),
                         expected);
            }
        }
    }
}

void TestCli::refuses_what_qt_refuses_data()
{
    QTest::addColumn<int>("most_read");
    QTest::addColumn<int>("most_length");
    QTest::newRow("short texts in reads of 1 to 5 bytes, told one by one") << 5 << 12;
    // Sixteen bytes and more at once go through the vector loop.
    QTest::newRow("longer texts in one read, told in vector form") << 100000 << 40;
}

// Broken texts: valid ones with random bytes put in, cut short or mixed in.
// The walk refuses exactly those Qt's decoder refuses, at the first byte
// that starts no whole character.
void TestCli::refuses_what_qt_refuses()
{
    QFETCH(int, most_read);
    QFETCH(int, most_length);
    QRandomGenerator rng(7);
    const std::vector<int> key = {3};
    int refused = 0;
    for (int round = 0; round < 3000; ++round) {
        QByteArray text = random_text(rng, rng.bounded(0, most_length));
        for (int k = rng.bounded(0, 3); k > 0; --k)
            text.insert(rng.bounded(int(text.size()) + 1), char(rng.bounded(0x80, 0x100)));
        if (rng.bounded(4) == 0 && !text.isEmpty())
            text.chop(rng.bounded(1, 4));
        const int size = rng.bounded(1, most_read + 1);
        const QByteArray out = walked(text, key, cipher::Direction::Forward, [&] { return size; });
        QCOMPARE(out, walked(text, key, cipher::Direction::Forward, [&] { return size; },
                             cipher::Utf8Walk::Loop::Portable));
        const bool valid = valid_utf8(text);
        QVERIFY2((!out.startsWith("refused at ") && !out.startsWith("cut at ")) == valid,
                 (text.toHex(' ') + " " + out.first(std::min<qsizetype>(out.size(), 20))).constData());
        if (valid)
            continue;
        ++refused;
        const qsizetype bad = out.sliced(out.indexOf(" at ") + 4).toLongLong();
        QVERIFY2(valid_utf8(text.first(bad)), text.toHex(' ').constData());
        QVERIFY2(!valid_utf8(text.first(std::min(text.size(), bad + 4))), text.toHex(' ').constData());
    }
    QVERIFY(refused > 1000);
}

// The blocks the command line reads, of any size, come out as the window's.
void TestCli::blocks_of_the_command_line()
{
    QTemporaryDir dir;
    QRandomGenerator rng(11);
    const QByteArray text = random_text(rng, 3000);
    const QString path = dir.filePath(u"text"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    const std::vector<int> key = {2, 7, 1, 8, 2, 8, 1, 8};
    for (const std::size_t block : {std::size_t(1), std::size_t(3), std::size_t(17), std::size_t(4096),
                                    quindle::cli::cipher_block_size}) {
        for (const auto direction : {cipher::Direction::Forward, cipher::Direction::Backward}) {
            quindle::cli::Input input(path);
            quindle::cli::CipherPieces pieces(input, key, direction, block);
            QByteArray out;
            for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next()) {
                // A block, and the bytes held back of a character it completes.
                QVERIFY(piece.size() <= qsizetype(block) + 3);
                out += piece;
            }
            QVERIFY(pieces.whole());
            QCOMPARE(out, window_result(text, key, direction));
        }
    }
}

void TestCli::bad_byte_at_a_block_edge_is_told_by_its_offset_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("block");
    QTest::addColumn<int>("offset");
    QTest::newRow("a stray continuation byte first in a block") << "abcd\x80xyz"_ba << 4 << 4;
    QTest::newRow("a stray continuation byte last in a block") << "abc\x80xyz"_ba << 4 << 3;
    QTest::newRow("a character cut by a letter in the next block") << "abc\xD0"
                                                                      "A"_ba
                                                                   << 4 << 3;
    QTest::newRow("a surrogate across blocks") << "abc\xED\xA0\x80"_ba << 4 << 3;
    QTest::newRow("an overlong form across three blocks") << "abc\xF0\x80\x80\x80"_ba << 2 << 3;
    QTest::newRow("a character cut by the end") << "abcd\xE4\xB8"_ba << 4 << 4;
    QTest::newRow("past U+10FFFF") << "abcdefg\xF4\x90\x80\x80"_ba << 8 << 7;
}

void TestCli::bad_byte_at_a_block_edge_is_told_by_its_offset()
{
    QFETCH(QByteArray, text);
    QFETCH(int, block);
    QFETCH(int, offset);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"broken.txt"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(text) == text.size());
    file.close();
    quindle::cli::Input input(path);
    quindle::cli::CipherPieces pieces(input, {1}, cipher::Direction::Forward, std::size_t(block));
    QByteArray out;
    for (QByteArrayView piece = pieces.next(); !piece.isEmpty(); piece = pieces.next())
        out += piece;
    // Nothing from the offset named on, a cut character's first bytes neither.
    QCOMPARE(out, window_result(text.first(offset), {1}, cipher::Direction::Forward));
    QVERIFY(!pieces.whole());
    QVERIFY(pieces.failure());
    QCOMPARE(pieces.failure()->status(), quindle::cli::exit_data);
    QCOMPARE(QString::fromUtf8(pieces.failure()->what()),
             u"%1: not valid UTF-8 at byte %2"_s.arg(path).arg(offset));
}

void TestCli::chunks_side_by_side_are_the_blocks_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("chunk");
    QTest::addColumn<bool>("through_pipe");
    for (const bool pipe : {false, true}) {
        for (const int chunk : {1, 2, 3, 4, 5, 17, 4096}) {
            for (const int threads : {2, 5}) {
                QTest::addRow("%s, chunks of %d bytes, %d threads", pipe ? "a pipe" : "a file", chunk, threads)
                    << threads << chunk << pipe;
            }
        }
    }
}

// Chunks of every small size cut characters of each length at each place;
// the text's first letter takes some turn other than the first.
void TestCli::chunks_side_by_side_are_the_blocks()
{
    QFETCH(int, threads);
    QFETCH(int, chunk);
    QFETCH(bool, through_pipe);
    QTemporaryDir dir;
    QRandomGenerator rng(quint32(chunk * 3 + threads));
    const QString path = dir.filePath(u"text"_s);
    // A few hundred chunks at most: each is handed between threads.
    const QByteArray text = random_text(rng, std::clamp(chunk * 50, 60, 2000));
    QVERIFY(write_file_bytes(path, text));
    const std::vector<int> key = random_key(rng, 1 + rng.bounded(12));
    for (const auto direction : {cipher::Direction::Forward, cipher::Direction::Backward}) {
        const std::uint64_t start = rng.bounded(100);
        const QByteArray expected = sequential(path, key, direction, start);
        QCOMPARE(expected.size(), text.size());
        QCOMPARE(side_by_side(path, key, direction, start, threads, std::size_t(chunk), through_pipe), expected);
    }
}

void TestCli::broken_text_side_by_side_data()
{
    QTest::addColumn<bool>("through_pipe");
    QTest::newRow("a file") << false;
    QTest::newRow("a pipe") << true;
}

// Valid text with bad bytes put in, cut short or mixed in, in chunks of a
// few bytes: the same bytes given before the same offset named.
void TestCli::broken_text_side_by_side()
{
    QFETCH(bool, through_pipe);
    QTemporaryDir dir;
    QRandomGenerator rng(through_pipe ? 5 : 3);
    const QString path = dir.filePath(u"broken"_s);
    int refused = 0;
    for (int round = 0; round < (through_pipe ? 100 : 300); ++round) {
        QByteArray text = random_text(rng, rng.bounded(0, 30));
        for (int k = rng.bounded(0, 3); k > 0; --k)
            text.insert(rng.bounded(int(text.size()) + 1), char(rng.bounded(0x80, 0x100)));
        if (rng.bounded(4) == 0 && !text.isEmpty())
            text.chop(rng.bounded(1, 4));
        QVERIFY(write_file_bytes(path, text));
        const QByteArray expected = sequential(path, {4, 1}, cipher::Direction::Forward);
        refused += expected.contains("not valid UTF-8");
        QCOMPARE(side_by_side(path, {4, 1}, cipher::Direction::Forward, 0, 3,
                              std::size_t(rng.bounded(1, 9)), through_pipe),
                 expected);
    }
    QVERIFY(refused > (through_pipe ? 30 : 100));
}

void TestCli::letter_count_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("chunk");
    QTest::newRow("one thread, one chunk") << 1 << 1000000;
    QTest::newRow("4 threads, chunks of 3 bytes") << 4 << 3;
    QTest::newRow("4 threads, chunks of 1000 bytes") << 4 << 1000;
}

// Every letter of Unicode counts, whatever script, and nothing else does;
// a bad byte is told as the walk tells it.
void TestCli::letter_count()
{
    QFETCH(int, threads);
    QFETCH(int, chunk);
    using quindle::cli::ParallelPieces;
    QTemporaryDir dir;
    QRandomGenerator rng {quint32(chunk)};
    const QString path = dir.filePath(u"text"_s);
    for (int round = 0; round < 12; ++round) {
        QByteArray text = random_text(rng, rng.bounded(1, 300));
        const bool broken = round % 4 == 3;
        if (broken)
            text.insert(rng.bounded(int(text.size()) + 1), char(rng.bounded(0x80, 0xC0)));
        QVERIFY(write_file_bytes(path, text));
        qsizetype letters = 0;
        for (const char32_t c : QString::fromUtf8(text).toUcs4())
            letters += QChar::isLetter(c);
        quindle::cli::Input input(path);
        ParallelPieces pieces(input, {1}, cipher::Direction::Forward, 0, threads, ParallelPieces::Mode::Count,
                              std::size_t(chunk));
        const std::optional<std::uint64_t> counted = pieces.count();
        const QByteArray walked = sequential(path, {1}, cipher::Direction::Forward);
        if (broken) {
            QVERIFY(!counted);
            QCOMPARE(QByteArray(pieces.failure()->what()), walked.sliced(walked.indexOf('|') + 1));
        } else {
            QCOMPARE(counted, std::optional<std::uint64_t>(std::uint64_t(letters)));
        }
    }
}

// A text cut at any character, its second piece walked from the turn that
// the first piece's count gives, is the whole text walked.
void TestCli::a_start_letter_joins_pieces()
{
    QTemporaryDir dir;
    QRandomGenerator rng(17);
    const QByteArray text = random_text(rng, 200);
    const QString whole = dir.filePath(u"whole"_s);
    QVERIFY(write_file_bytes(whole, text));
    const std::vector<int> key = {9, 0, 2, 1, 0, 3, 7};
    const QByteArray expected = sequential(whole, key, cipher::Direction::Forward);
    const QString first = dir.filePath(u"first"_s);
    const QString second = dir.filePath(u"second"_s);
    for (qsizetype cut = 0; cut <= text.size(); ++cut) {
        if (cut < text.size() && (uchar(text[cut]) & 0xC0) == 0x80)
            continue;
        QVERIFY(write_file_bytes(first, text.first(cut)));
        QVERIFY(write_file_bytes(second, text.sliced(cut)));
        const cipher::Utf8Count before = cipher::count_utf8_letters(text.constData(), std::size_t(cut));
        QVERIFY(before.whole);
        QCOMPARE(sequential(first, key, cipher::Direction::Forward)
                     + sequential(second, key, cipher::Direction::Forward, before.letters),
                 expected);
    }
}

QTEST_APPLESS_MAIN(TestCli)
#include "tst_cli.moc"
