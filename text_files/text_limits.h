// How big a text the program takes on: what Qt's text editor can show, and
// what the memory left to the process can hold. The commands ask before they
// change anything, so a refused text leaves every area and file as it was.
//
// Measured with Qt 6.4 (virtual memory, the measure RLIMIT_AS applies to):
// - a QPlainTextEdit holds a text in about 1.8 to 1.9 times its UTF-16
//   bytes, plus 90 to 210 bytes for every line (more for short lines);
// - laying out a line takes about 40 bytes per character of that line for
//   the moment it is laid out (when the area is filled, resized or scrolled
//   to it); when that memory cannot be had, the line is drawn as nothing:
//   in 1.9 GiB of address space a line of 46.5 million characters shows,
//   one of 46.8 million does not;
// - the layout counts that memory in an int, so that near 63 million
//   characters in one line it fails however much memory there is;
// - QTextDocument counts positions in an int: a text of 2^31 - 1 units or
//   more makes inserting it loop for ever; so does the buffer that holds
//   every unit ever inserted into it, which only grows;
// - replacing an area's text gives the old text's memory back first, and
//   the new text uses it again.
// The program's text view needs little beside its string: a list of where
// its rows start.
//
// Qt Core only.
#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <QtGlobal>

#include <climits>
#include <optional>

namespace quindle {

// The shape of a text as the text areas see it. Lines end where a text
// document ends a paragraph (LF, and CR, U+2029, U+FDD0, U+FDD1, which it
// turns into paragraph breaks), and at U+2028, which starts a row of its own
// within one: the longest line is the longest paragraph, the one laid out
// at once.
struct TextShape {
    qsizetype units = 0;        // UTF-16 units
    qsizetype lines = 1;        // line ends + 1
    qsizetype longest_line = 0; // UTF-16 units of the longest paragraph
};

// One pass over the text, sixteen units a step where the processor has
// vector instructions (text_shape.cpp).
TextShape shape_of(QStringView text);

namespace detail {
// shape_of one unit at a time: what runs without vector instructions, and
// what the vector scan is tested against.
TextShape shape_of_portable(QStringView text);
} // namespace detail

// Whether `hit` holds for any UTF-16 unit of `text`. Branch-free within
// blocks, so that it runs at memory speed over a big text; `hit` should be
// too (bitwise operators, not && or ||).
template <typename Hit>
bool any_unit(QStringView text, Hit hit)
{
    const char16_t* p = text.utf16();
    const qsizetype n = text.size();
    constexpr qsizetype block = 4096;
    for (qsizetype start = 0; start < n; start += block) {
        const qsizetype end = n - start < block ? n : start + block;
        bool found = false;
        for (qsizetype i = start; i < end; ++i)
            found |= hit(p[i]);
        if (found)
            return true;
    }
    return false;
}

// A text document keeps every unit that ever went into it in one buffer,
// deleted ones too (its own Undo puts them back from there), and addresses
// that buffer in int: past INT_MAX units it reads garbage, or crashes. The
// editor gives every loaded text a document of its own, and starts its
// document afresh, with the text it holds, once this many units have gone
// into it. One edit adds at most a paste the editor takes (10 Mi units), far
// less than the margin left.
inline constexpr qsizetype document_fresh_after = INT_MAX - (qsizetype(256) << 20);

// The most UTF-16 units a text area takes: room is left for typing into it
// before its document must start afresh, which copies the whole text.
inline constexpr qsizetype editor_units_limit = document_fresh_after - (qsizetype(64) << 20);

// What Undo keeps of the texts that loads replaced in the editor: those of
// the last 8 loads, and no more than 512 MiB of them in all (as
// kept_document_bytes counts them), the oldest dropped first.
inline constexpr qsizetype loads_kept_for_undo = 8;
inline constexpr qint64 bytes_kept_for_undo = qint64(512) << 20;

// Bytes a document kept for Undo holds: the buffer of every unit that went
// into it over its life, and its lines.
qint64 kept_document_bytes(qsizetype inserted_units, qsizetype lines);

// How many of the oldest documents kept for Undo go, of those whose bytes
// `kept` lists (oldest first): as many as leave at most loads_kept_for_undo,
// of bytes_kept_for_undo at most in all.
qsizetype kept_documents_over_bounds(const QList<qint64>& kept);

// The longest line a text area is given. The layout of Qt 6.4 fails near 63
// million characters; this stays below that with a margin.
inline constexpr qsizetype editor_line_limit = 60'000'000;

// Bytes of memory a text area needs to take a text of this shape: the
// document, its lines, and the layout of the longest line.
qint64 editor_bytes(const TextShape& shape);

// Bytes of memory the program's text view needs to show a text of this
// shape, beside the string itself: where each of its rows starts.
qint64 view_bytes(const TextShape& shape);

// A field of the process's /proc/self/status counted in kB ("VmRSS" for
// what is resident now, "VmHWM" for its peak), in bytes; none where it
// cannot be read. Linux only.
std::optional<qint64> process_status_bytes(const char* field);

// The memory the process can still use, in bytes. The smallest of
// - the address space left under RLIMIT_AS (its limit minus VmSize),
// - the data left under RLIMIT_DATA (its limit minus VmData),
// - for each cgroup the process is in, up to the root, its memory limit
//   minus its usage (cgroup v2 memory.max and memory.current, or v1
//   memory.limit_in_bytes and memory.usage_in_bytes), the usage less the
//   page cache the kernel reclaims first (inactive_file of v2's memory.stat,
//   total_inactive_file of v1's),
// - MemAvailable of /proc/meminfo, the system's estimate of what can be had
//   without swapping,
// less a reserve of 64 MiB for everything else the program does meanwhile.
// Never negative. Where none of these can be read, there is no known limit.
qint64 available_memory();

// The room left in the cgroups that `cgroup_list` (the text of
// /proc/self/cgroup) names, as found under `cgroup_root` (/sys/fs/cgroup):
// the least, over each cgroup and those above it, of its limit less its
// usage other than reclaimable page cache; the largest qint64 where none has
// a limit. Linux only.
qint64 memory_left_in_cgroups(const QByteArray& cgroup_list, const QString& cgroup_root);

// The memory the refusals below count on: available_memory(), unless fixed
// to a size so that a test needs no gigabytes to be refused. The program
// holds one, never fixed.
class MemoryBudget {
public:
    qint64 available() const { return fixed_ ? *fixed_ : available_memory(); }

private:
    friend class ScopedMemoryBudget;
    std::optional<qint64> fixed_;
};

// Fixes `budget` at `bytes` for as long as it lives.
class ScopedMemoryBudget {
public:
    ScopedMemoryBudget(MemoryBudget& budget, qint64 bytes);
    ~ScopedMemoryBudget();
    ScopedMemoryBudget(const ScopedMemoryBudget&) = delete;
    ScopedMemoryBudget& operator=(const ScopedMemoryBudget&) = delete;

private:
    MemoryBudget& budget_;
    std::optional<qint64> saved_;
};

// The words a refusal is told in: `line_subject` leads the standard error
// line (a quoted path, or nothing), `notice_opening` leads the notice
// ("“notes.txt” was not loaded"), `advice` ends it.
struct RefusalWords {
    QString line_subject;
    QString notice_opening;
    QString advice;
};

// The advice that ends a refusal for lack of memory: close other programs
// and try again, or else, where there is something else, `or_else`
// ("load a smaller file").
QString memory_advice(const QString& or_else = {});

// Throws Failure, saying why, when a text of this shape cannot be shown
// whole in a text area: too many units, or a line too long for the layout.
void check_fits_editor(const TextShape& shape, const RefusalWords& refusal);

// Throws Failure, before a file of `bytes` is read for a text area, when it
// cannot fit: when its text would be too long for the area, or the memory to
// read and decode it is not there, counted as Qt allocates it (the read's
// buffer is rounded up to a power of two). A byte of UTF-8 never decodes to more
// than one UTF-16 unit, nor three bytes to fewer than one; what the file's
// text holds exactly is checked once it is decoded.
void check_file_size(const MemoryBudget& budget, qint64 bytes, const RefusalWords& refusal);

// Throws Failure, saying how much is needed and how much there is, when
// `needed` bytes more than the process uses now are not in `budget`.
void check_memory(const MemoryBudget& budget, qint64 needed, const RefusalWords& refusal);

// Sets the process up so that running out of memory where it cannot be
// recovered from ends the program with one clear line on the standard error
// stream: a failed operator new, an allocation failure that escapes to the
// event loop, and a crash while a text area is being filled.
void end_cleanly_when_memory_runs_out();

// Names the text area being filled for as long as it lives: a crash
// meanwhile is reported as most likely a lack of memory while filling it.
// The name is the program's one global that changes: the crash's signal
// handler, which can be given nothing, has to find it.
class AreaBeingFilled {
public:
    explicit AreaBeingFilled(const char* area_name);
    ~AreaBeingFilled();
    AreaBeingFilled(const AreaBeingFilled&) = delete;
    AreaBeingFilled& operator=(const AreaBeingFilled&) = delete;

private:
    const char* saved_;
};

// Ends the program at once for lack of memory, naming what it was doing.
// For allocation failures after which Qt's widgets cannot be trusted.
[[noreturn]] void end_for_lack_of_memory(const char* while_doing);

} // namespace quindle
