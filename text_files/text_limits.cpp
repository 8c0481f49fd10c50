#include "text_limits.h"

#include "count_words.h"
#include "failure.h"

#include <QCoreApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLocale>

#include <algorithm>
#include <bit>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <limits>
#include <new>

#ifdef Q_OS_LINUX
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace quindle {

namespace {

constexpr qint64 no_limit = std::numeric_limits<qint64>::max();
constexpr qint64 reserve_bytes = qint64(64) << 20;

// The measurements of the header with a margin: a document took 3.6 to 3.8
// bytes a unit and at most 205 a line, a layout about 40 a unit.
constexpr qint64 document_bytes_per_unit = 4;
constexpr qint64 document_bytes_per_line = 224;
constexpr qint64 layout_bytes_per_unit = 48;
constexpr qint64 view_bytes_per_row = 24;

// In the window's language for a notice ("1,4 Go" in French, on one line);
// the standard error line keeps the C locale's "1.4 GB" in every language.
QString size_words(qint64 bytes, const QLocale& locale = count_locale())
{
    return locale.formattedDataSize(std::max<qint64>(bytes, 0), 1, QLocale::DataSizeTraditionalFormat)
        .replace(u' ', QChar::Nbsp);
}

QString log_line(const RefusalWords& refusal, const QString& cause)
{
    return refusal.line_subject.isEmpty() ? cause : refusal.line_subject + u": "_qs + cause;
}

QString notice_text(const RefusalWords& refusal, const QString& why, const QString& advice)
{
    return QCoreApplication::translate("quindle", "%1: %2. Nothing was changed. %3").arg(refusal.notice_opening, why, advice);
}

#ifdef Q_OS_LINUX

QByteArray read_small_file(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.read(64 * 1024);
}

// A "Name:   1234 kB" field of /proc/self/status or /proc/meminfo, in bytes.
std::optional<qint64> kib_field(const QByteArray& text, const char* name)
{
    const QByteArray key = QByteArray(name) + ':';
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith(key))
            continue;
        bool ok = false;
        const qint64 kib = line.mid(key.size()).trimmed().split(' ').value(0).toLongLong(&ok);
        if (ok)
            return kib * 1024;
    }
    return std::nullopt;
}

std::optional<qint64> number_in(const QString& path)
{
    bool ok = false;
    const qint64 value = read_small_file(path).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

qint64 left_under_rlimit(int resource, std::optional<qint64> used)
{
    rlimit limit{};
    if (getrlimit(resource, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY || !used)
        return no_limit;
    return qint64(limit.rlim_cur) - *used;
}

// A "name value" field of a cgroup's memory.stat.
std::optional<qint64> stat_field(const QByteArray& stat, const QByteArray& name)
{
    for (const QByteArray& line : stat.split('\n')) {
        const qsizetype space = line.indexOf(' ');
        if (space != name.size() || !line.startsWith(name))
            continue;
        bool ok = false;
        const qint64 value = line.mid(space + 1).trimmed().toLongLong(&ok);
        if (ok)
            return value;
    }
    return std::nullopt;
}

// The files a cgroup's room is read from, in one version of cgroups.
struct CgroupFiles {
    const char* limit;
    const char* usage;
    // The page cache in `usage` that the kernel drops first, counted over
    // the cgroup and those below it as `usage` is.
    const char* reclaimable;
};

constexpr CgroupFiles cgroup_v2_files{"memory.max", "memory.current", "inactive_file"};
constexpr CgroupFiles cgroup_v1_files{"memory.limit_in_bytes", "memory.usage_in_bytes",
                                      "total_inactive_file"};

// The room left in `folder` and every cgroup above it, up to `root`. The
// usage counts page cache, which fills a cgroup after a few big reads and
// writes; what of it the kernel reclaims at once is room too.
qint64 left_in_cgroups(QString folder, const QString& root, const CgroupFiles& files)
{
    qint64 left = no_limit;
    // v1 reports "no limit" as a number just below 2^63.
    constexpr qint64 unlimited_v1 = qint64(1) << 62;
    while (folder.startsWith(root)) {
        const auto limit = number_in(folder + u'/' + QLatin1String(files.limit));
        const auto usage = number_in(folder + u'/' + QLatin1String(files.usage));
        if (limit && usage && *limit < unlimited_v1) {
            const qint64 reclaimable =
                stat_field(read_small_file(folder + u"/memory.stat"_qs), files.reclaimable).value_or(0);
            left = std::min(left, *limit - std::max<qint64>(0, *usage - reclaimable));
        }
        if (folder == root)
            break;
        folder = QDir::cleanPath(folder + u"/.."_qs);
    }
    return left;
}

} // namespace

qint64 memory_left_in_cgroups(const QByteArray& cgroup_list, const QString& cgroup_root)
{
    qint64 left = std::numeric_limits<qint64>::max();
    for (const QByteArray& line : cgroup_list.split('\n')) {
        // "hierarchy:controllers:path"
        const QList<QByteArray> parts = line.split(':');
        if (parts.size() != 3)
            continue;
        const QString path = QString::fromUtf8(parts[2]);
        if (parts[0] == "0" && parts[1].isEmpty()) {
            left = std::min(left, left_in_cgroups(QDir::cleanPath(cgroup_root + path), cgroup_root,
                                                  cgroup_v2_files));
        } else if (parts[1].split(',').contains("memory")) {
            const QString root = cgroup_root + u"/memory"_qs;
            QString folder = QDir::cleanPath(root + path);
            // Inside a container the process sees its own cgroup as the root.
            if (!QFile::exists(folder))
                folder = root;
            left = std::min(left, left_in_cgroups(folder, root, cgroup_v1_files));
        }
    }
    return left;
}

namespace {

qint64 measured_available_memory()
{
    const QByteArray status = read_small_file(u"/proc/self/status"_qs);
    qint64 left = left_under_rlimit(RLIMIT_AS, kib_field(status, "VmSize"));
    left = std::min(left, left_under_rlimit(RLIMIT_DATA, kib_field(status, "VmData")));
    left = std::min(left, memory_left_in_cgroups(read_small_file(u"/proc/self/cgroup"_qs),
                                                 u"/sys/fs/cgroup"_qs));
    if (const auto available = kib_field(read_small_file(u"/proc/meminfo"_qs), "MemAvailable"))
        left = std::min(left, *available);
    return left;
}

#else

qint64 measured_available_memory()
{
    return no_limit;
}

#endif

// The area being filled, which the crash handler names; set by
// AreaBeingFilled. A global, since a signal handler is given nothing else.
const char* volatile area_being_filled = nullptr;

void write_stderr(const char* text)
{
#ifdef Q_OS_LINUX
    const ssize_t ignored = ::write(2, text, std::strlen(text));
    (void)ignored;
#else
    std::fputs(text, stderr);
    std::fflush(stderr);
#endif
}

void on_new_failure()
{
    end_for_lack_of_memory(area_being_filled ? area_being_filled : "allocating memory");
}

void on_terminate()
{
    try {
        if (const std::exception_ptr current = std::current_exception())
            std::rethrow_exception(current);
    } catch (const std::bad_alloc&) {
        end_for_lack_of_memory("handling an event");
    } catch (...) {
    }
    write_stderr("quindles-decoder: ended by an unexpected error\n");
    std::abort();
}

#ifdef Q_OS_LINUX
extern "C" void on_crash(int signal_number)
{
    // Only what is safe in a signal handler: write, then die of the signal.
    if (const char* area = area_being_filled) {
        write_stderr("quindles-decoder: crashed while filling ");
        write_stderr(area);
        write_stderr(", most likely for lack of memory\n");
    }
    std::signal(signal_number, SIG_DFL);
    std::raise(signal_number);
}
#endif

// What reading a file of `file_bytes` into a text takes at its peak, as
// read_text_file reads and decodes it with Qt 6.4 (allocations measured):
// - QIODevice::read(n) resizes an empty QByteArray to n bytes, which makes
//   room to grow: the block, a 16-byte header and the n bytes, is rounded
//   up to the next power of two above them, then 2 bytes are added for the
//   terminating zero; a file of 400 MiB is read into 512 MiB;
// - QStringDecoder makes room for a unit a byte and one more, with the same
//   18 bytes, exactly;
// - both are held at once, and the C library maps each to pages of its own.
qint64 bytes_to_read(qint64 file_bytes)
{
    constexpr qint64 header = 16;
    constexpr qint64 zero = 2;
    constexpr qint64 page = 4096;
    const qint64 buffer = qint64(std::bit_ceil(quint64(file_bytes + header + 1))) + zero;
    const qint64 text = 2 * (file_bytes + 1) + header + zero;
    return buffer + text + 2 * page;
}

} // namespace

qint64 editor_bytes(const TextShape& shape)
{
    return document_bytes_per_unit * shape.units + document_bytes_per_line * shape.lines
           + layout_bytes_per_unit * shape.longest_line;
}

qint64 kept_document_bytes(qsizetype inserted_units, qsizetype lines)
{
    return document_bytes_per_unit * inserted_units + document_bytes_per_line * lines;
}

qsizetype kept_documents_over_bounds(const QList<qint64>& kept)
{
    qsizetype over = std::max<qsizetype>(0, kept.size() - loads_kept_for_undo);
    qint64 bytes = 0;
    for (qsizetype i = over; i < kept.size(); ++i)
        bytes += kept[i];
    while (over < kept.size() && bytes > bytes_kept_for_undo)
        bytes -= kept[over++];
    return over;
}

qint64 view_bytes(const TextShape& shape)
{
    // A row for every paragraph and every 8 units at least; each row is 8
    // bytes, and 24 while its list grows.
    return view_bytes_per_row * (shape.lines + shape.units / 8);
}

std::optional<qint64> process_status_bytes(const char* field)
{
#ifdef Q_OS_LINUX
    return kib_field(read_small_file(u"/proc/self/status"_qs), field);
#else
    (void)field;
    return std::nullopt;
#endif
}

qint64 available_memory()
{
    const qint64 left = measured_available_memory();
    if (left == no_limit)
        return left;
    return std::max<qint64>(0, left - reserve_bytes);
}

ScopedMemoryBudget::ScopedMemoryBudget(MemoryBudget& budget, qint64 bytes)
    : budget_(budget), saved_(budget.fixed_)
{
    budget_.fixed_ = bytes;
}

ScopedMemoryBudget::~ScopedMemoryBudget()
{
    budget_.fixed_ = saved_;
}

QString memory_advice(const QString& or_else)
{
    if (or_else.isEmpty())
        return QCoreApplication::translate("quindle", "Close other programs and try again.");
    return QCoreApplication::translate("quindle", "Close other programs and try again, or %1.").arg(or_else);
}

void check_fits_editor(const TextShape& shape, const RefusalWords& refusal)
{
    if (shape.units > editor_units_limit) {
        throw Failure(log_line(refusal, QStringLiteral("too long for a text area: %1 UTF-16 units, at most %2")
                                            .arg(shape.units)
                                            .arg(editor_units_limit)),
                      notice_text(refusal,
                                  QCoreApplication::translate("quindle", "the text has %1 characters, more than a text area "
                                                 "can hold (%2)", nullptr, plural_of(shape.units))
                                      .arg(exact_count(shape.units), exact_count(editor_units_limit)),
                                  refusal.advice));
    }
    if (shape.longest_line > editor_line_limit) {
        throw Failure(log_line(refusal, QStringLiteral("a line too long to show: %1 UTF-16 units, at most %2")
                                            .arg(shape.longest_line)
                                            .arg(editor_line_limit)),
                      notice_text(refusal,
                                  QCoreApplication::translate("quindle", "one of its lines has %1 characters, more than a "
                                                 "text area can show in one line (%2)", nullptr,
                                                 plural_of(shape.longest_line))
                                      .arg(exact_count(shape.longest_line),
                                           exact_count(editor_line_limit)),
                                  QCoreApplication::translate("quindle", "Break that line into shorter lines first.")));
    }
}

void check_memory(const MemoryBudget& budget, qint64 needed, const RefusalWords& refusal)
{
    const qint64 available = budget.available();
    if (needed <= available)
        return;
    throw Failure(log_line(refusal, QStringLiteral("not enough memory: needs about %1 more, %2 free")
                                        .arg(size_words(needed, QLocale::c()).replace(QChar::Nbsp, u' '),
                                             size_words(available, QLocale::c()).replace(QChar::Nbsp, u' '))),
                  notice_text(refusal,
                              QCoreApplication::translate("quindle", "there is not enough free memory (about %1 more is "
                                             "needed, %2 is free)")
                                  .arg(size_words(needed), size_words(available)),
                              refusal.advice));
}

void check_file_size(const MemoryBudget& budget, qint64 bytes, const RefusalWords& refusal)
{
    const qint64 fewest_units = (bytes + 2) / 3;
    if (fewest_units > editor_units_limit) {
        throw Failure(log_line(refusal, QStringLiteral("too big for a text area: %1 bytes, more than "
                                                       "%2 UTF-16 units")
                                            .arg(bytes)
                                            .arg(editor_units_limit)),
                      notice_text(refusal,
                                  QCoreApplication::translate("quindle", "the file is too big for a text area (%1; a text "
                                                 "area holds at most %2 characters)", nullptr,
                                                 plural_of(editor_units_limit))
                                      .arg(size_words(bytes), exact_count(editor_units_limit)),
                                  refusal.advice));
    }
    check_memory(budget, bytes_to_read(bytes), refusal);
}

void end_cleanly_when_memory_runs_out()
{
    std::set_new_handler(on_new_failure);
    std::set_terminate(on_terminate);
#ifdef Q_OS_LINUX
    // A sanitizer's own handler, where there is one, reports better.
    for (const int signal_number : {SIGSEGV, SIGBUS}) {
        struct sigaction old {};
        if (sigaction(signal_number, nullptr, &old) == 0 && old.sa_handler == SIG_DFL)
            std::signal(signal_number, on_crash);
    }
#endif
}

AreaBeingFilled::AreaBeingFilled(const char* area_name)
    : saved_(area_being_filled)
{
    area_being_filled = area_name;
}

AreaBeingFilled::~AreaBeingFilled()
{
    area_being_filled = saved_;
}

void end_for_lack_of_memory(const char* while_doing)
{
    write_stderr("quindles-decoder: out of memory while ");
    write_stderr(while_doing);
    write_stderr("; the program ends, since its window can no longer be trusted. "
                 "Texts not saved are lost.\n");
    std::_Exit(1);
}

} // namespace quindle
