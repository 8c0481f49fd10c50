// The program as a user feels it, measured from outside: it starts the real
// executable as a process of its own and drives it through the X server
// (key presses and clicks sent with XTest). A step is over once the window
// has painted its result and answers again: the pixels of the area the
// step changes have stopped changing, and a press on a button sent after
// their last change has shown on screen. Each step is set against the same
// done in a bare window of Qt widgets (run from this executable, driven and
// timed the same way), or against the floor of its work done in this
// process. Three rounds (start-up: 25 pairs); each row gives the median of
// its ratios and their range.
//
// Usage: bench_outside [PROGRAM] [ROW ...]   (rows: keys, line, start,
// road, cipher; all when none is named. On an X server: DISPLAY set, ideally
// with a window manager; PROGRAM defaults to the build's own executable).
// Its test files (about 420 MiB) go in a folder it makes in the working
// folder and removes after. With BENCH_OUTSIDE_SHOTS set to a folder, it saves a picture of the
// window there as each step ends, to check what it saw.
#include "bench_process.h"
#include "bench_texts.h"
#include "cipher.h"
#include "fonts.h"
#include "text_file.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QShortcut>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

// Xlib last: its macros (None, Bool, KeyPress...) would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/ipc.h>
#include <sys/shm.h>

namespace {

using Clock = std::chrono::steady_clock;

double seconds_between(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double>(to - from).count();
}

constexpr qsizetype mib = 1024 * 1024;

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "bench_outside: %s\n", what);
    std::exit(1);
}

// Where things are in the program's window (1000 x 650, as it opens), and
// in the bare window, which is laid out the same: a left bar 220 pixels
// wide with buttons 50 pixels apart, the text areas right of it under a
// top bar 40 pixels high, the input above the output.
namespace layout {
const QSize window(1000, 650);
const QRect top_bar(220, 0, 780, 40);
const QRect work(220, 40, 780, 610); // both text areas, with the bars that show above them
const QRect input(220, 40, 780, 305);
const QRect output(220, 345, 780, 305);
// The left bar's buttons, from the top: Decode, Encode, Upload, save, Generate.
QRect button(int index)
{
    return QRect(10, 5 + 50 * index, 200, 40);
}
const QPoint decode = button(0).center();
const QPoint encode = button(1).center();
const QPoint generate = button(4).center();
// The "Multi digit key" radio button, under the buttons.
const QPoint multi_digit(30, 289);
// A button pressed to see whether the window answers: the pointer then
// leaves it before letting go, so that it is never clicked. Upload's, in
// the program: had it been clicked, a file dialog would stand in the way.
const QRect probe = button(2);
// An empty stretch of the left bar, where the pointer lets go.
const QPoint probe_release(110, 630);
// A spot of the probe's background, clear of its label and focus frame,
// and its colour while it is held down (its style sheet's :pressed).
const QRect probe_spot(12, 105 + 15, 4, 10);
constexpr quint32 pressed_colour = 0x4a4a4a;
} // namespace layout

// ---------------------------------------------------------------------------
// The X server: windows, their pixels, and input sent as a user sends it.

int ignore_x_errors(Display*, XErrorEvent*)
{
    // A window may go away between listing it and asking about it.
    return 0;
}

// An image the X server writes into memory shared with this process: a
// grab costs no copy through the socket, so that watching a big area
// takes little from the server the watched program draws through.
class SharedImage {
public:
    SharedImage(Display* display, QSize size) : display_(display)
    {
        image_ = XShmCreateImage(display, XDefaultVisual(display, XDefaultScreen(display)),
                                 unsigned(XDefaultDepth(display, XDefaultScreen(display))), ZPixmap,
                                 nullptr, &segment_, unsigned(size.width()), unsigned(size.height()));
        if (!image_)
            return;
        segment_.shmid = shmget(IPC_PRIVATE, std::size_t(image_->bytes_per_line) * std::size_t(size.height()),
                                IPC_CREAT | 0600);
        if (segment_.shmid < 0)
            return;
        segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
        segment_.readOnly = False;
        attached_ = segment_.shmaddr != reinterpret_cast<char*>(-1) && XShmAttach(display, &segment_);
        XSync(display, False);
        // Gone once both sides let go of it.
        shmctl(segment_.shmid, IPC_RMID, nullptr);
    }
    ~SharedImage()
    {
        if (attached_) {
            XShmDetach(display_, &segment_);
            shmdt(segment_.shmaddr);
        }
        if (image_) {
            image_->data = nullptr;
            XDestroyImage(image_);
        }
    }
    SharedImage(const SharedImage&) = delete;
    SharedImage& operator=(const SharedImage&) = delete;

    // The pixels at `at` of window `w`, or nothing when they cannot be had.
    const XImage* grab(Window w, QPoint at)
    {
        if (!attached_ || !XShmGetImage(display_, w, image_, at.x(), at.y(), ~0UL))
            return nullptr;
        return image_;
    }

private:
    Display* display_;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
    bool attached_ = false;
};

class Desk {
public:
    Desk()
    {
        display_ = XOpenDisplay(nullptr);
        if (!display_)
            fail("cannot open the X display (is DISPLAY set?)");
        int event_base = 0, error_base = 0, major = 0, minor = 0;
        if (!XTestQueryExtension(display_, &event_base, &error_base, &major, &minor))
            fail("the X server has no XTest extension");
        XSetErrorHandler(ignore_x_errors);
        shared_ = XShmQueryExtension(display_);
        root_ = XDefaultRootWindow(display_);
        pid_atom_ = XInternAtom(display_, "_NET_WM_PID", False);
    }
    ~Desk()
    {
        images_.clear();
        XCloseDisplay(display_);
    }
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    // The first viewable window of the process `pid` whose title is `title`
    // (any title when empty), or 0. Looks two levels down, for the frames a
    // window manager puts round its windows.
    Window find(qint64 pid, const QString& title = {}) const
    {
        return find_under(root_, pid, title, 2);
    }

    Window wait_for(qint64 pid, const QString& title, double timeout = 60) const
    {
        const auto start = Clock::now();
        for (;;) {
            if (const Window w = find(pid, title))
                return w;
            if (seconds_between(start, Clock::now()) > timeout)
                fail(qPrintable(QStringLiteral("no window \"%1\" came").arg(title)));
            QThread::usleep(1000);
        }
    }

    void wait_gone(qint64 pid, const QString& title, double timeout = 60) const
    {
        const auto start = Clock::now();
        while (find(pid, title)) {
            if (seconds_between(start, Clock::now()) > timeout)
                fail(qPrintable(QStringLiteral("the window \"%1\" did not close").arg(title)));
            QThread::usleep(1000);
        }
    }

    QSize size_of(Window w) const
    {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, w, &attributes))
            return {};
        return QSize(attributes.width, attributes.height);
    }

    // The pixels of `rect` of window `w`, as the screen shows them.
    QImage grab(Window w, const QRect& rect)
    {
        if (shared_) {
            std::unique_ptr<SharedImage>& shared = images_[{rect.width(), rect.height()}];
            if (!shared)
                shared = std::make_unique<SharedImage>(display_, rect.size());
            if (const XImage* image = shared->grab(w, rect.topLeft()))
                return copy_of(image, rect.size());
        }
        XImage* image = XGetImage(display_, w, rect.x(), rect.y(), unsigned(rect.width()),
                                  unsigned(rect.height()), ~0UL, ZPixmap);
        if (!image)
            return {};
        QImage copy = copy_of(image, rect.size());
        XDestroyImage(image);
        return copy;
    }

    void move_to(Window w, QPoint at)
    {
        int x = 0, y = 0;
        Window child = 0;
        XTranslateCoordinates(display_, w, root_, at.x(), at.y(), &x, &y, &child);
        XTestFakeMotionEvent(display_, -1, x, y, 0);
    }
    void button(bool down) { XTestFakeButtonEvent(display_, 1, down, 0); }
    void key(KeySym symbol, bool down)
    {
        XTestFakeKeyEvent(display_, XKeysymToKeycode(display_, symbol), down, 0);
    }
    // A key with Control held, as Ctrl+E.
    void control_key(KeySym symbol)
    {
        key(XK_Control_L, true);
        key(symbol, true);
        key(symbol, false);
        key(XK_Control_L, false);
    }
    void tap(KeySym symbol)
    {
        key(symbol, true);
        key(symbol, false);
    }
    // Printable ASCII, with Shift where the keyboard needs it.
    void type(const QString& text)
    {
        for (const QChar c : text) {
            const auto symbol = KeySym(c.unicode());
            const KeyCode code = XKeysymToKeycode(display_, symbol);
            if (!code)
                fail("a file name holds a character the keyboard cannot type");
            const bool shift = XkbKeycodeToKeysym(display_, code, 0, 0) != symbol;
            if (shift)
                key(XK_Shift_L, true);
            tap(symbol);
            if (shift)
                key(XK_Shift_L, false);
            flush();
            // As fast as a quick typist, and slow enough for the name field's completer.
            QThread::usleep(3000);
        }
    }
    void click(Window w, QPoint at)
    {
        move_to(w, at);
        button(true);
        button(false);
    }
    // Sends what was asked for and waits until the server has it.
    void flush() { XSync(display_, False); }

private:
    static QImage copy_of(const XImage* image, QSize size)
    {
        QImage copy(size, QImage::Format_RGB32);
        if (image->bits_per_pixel != 32) {
            copy.fill(Qt::black);
            return copy;
        }
        const auto line = std::size_t(size.width()) * 4;
        for (int y = 0; y < size.height(); ++y)
            std::memcpy(copy.scanLine(y), image->data + std::ptrdiff_t(y) * image->bytes_per_line, line);
        return copy;
    }

    Window find_under(Window parent, qint64 pid, const QString& title, int depth) const
    {
        Window root_back = 0, parent_back = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, parent, &root_back, &parent_back, &children, &count))
            return 0;
        Window found = 0;
        for (unsigned i = count; i-- > 0 && !found;) {
            if (matches(children[i], pid, title))
                found = children[i];
            else if (depth > 1)
                found = find_under(children[i], pid, title, depth - 1);
        }
        if (children)
            XFree(children);
        return found;
    }

    bool matches(Window w, qint64 pid, const QString& title) const
    {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, w, pid_atom_, 0, 1, False, AnyPropertyType, &type, &format,
                               &items, &after, &data) != Success || !data)
            return false;
        long owner = 0;
        if (format == 32 && items == 1)
            std::memcpy(&owner, data, sizeof owner);
        XFree(data);
        if (owner != pid)
            return false;
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, w, &attributes) || attributes.map_state != IsViewable
            || attributes.width < 50)
            return false;
        if (title.isEmpty())
            return true;
        char* name = nullptr;
        if (!XFetchName(display_, w, &name) || !name)
            return false;
        const bool same = QString::fromLatin1(name) == title;
        XFree(name);
        return same;
    }

    Display* display_ = nullptr;
    bool shared_ = false;
    std::map<std::pair<int, int>, std::unique_ptr<SharedImage>> images_;
    Window root_ = 0;
    Atom pid_atom_ = 0;
};

// The part of `after` that differs from `before`; empty when they agree.
QRect difference(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return QRect(QPoint(0, 0), after.size());
    const auto bytes = std::size_t(after.bytesPerLine());
    int top = -1, bottom = -1, left = after.width(), right = -1;
    for (int y = 0; y < after.height(); ++y) {
        const auto* a = reinterpret_cast<const quint32*>(before.constScanLine(y));
        const auto* b = reinterpret_cast<const quint32*>(after.constScanLine(y));
        if (std::memcmp(a, b, bytes) == 0)
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        for (int x = 0; x < after.width(); ++x) {
            if (a[x] != b[x]) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    if (top < 0)
        return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

// A change a user would call a result: not a text cursor blinking.
bool shows_a_change(const QImage& before, const QImage& after)
{
    const QRect changed = difference(before, after);
    return !changed.isEmpty() && changed.width() > 3;
}

// Painted: most of the window is no longer the black of an empty screen.
bool looks_painted(const QImage& image)
{
    if (image.isNull())
        return false;
    qsizetype black = 0;
    for (int y = 0; y < image.height(); y += 4) {
        const auto* line = reinterpret_cast<const quint32*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); x += 4)
            black += (line[x] & 0xffffff) == 0;
    }
    const qsizetype looked_at = qsizetype((image.height() + 3) / 4) * ((image.width() + 3) / 4);
    return black * 2 < looked_at;
}

// ---------------------------------------------------------------------------
// One window of a process, driven and timed.

class DrivenWindow {
public:
    explicit DrivenWindow(Desk& desk) : desk_(desk) {}
    ~DrivenWindow() { stop(); }
    DrivenWindow(const DrivenWindow&) = delete;
    DrivenWindow& operator=(const DrivenWindow&) = delete;

    // Starts `program` and returns the seconds until its window first
    // showed painted; then waits until it is still.
    double start(const QString& program, const QStringList& arguments, const QString& folder)
    {
        process_ = std::make_unique<QProcess>();
        process_->setWorkingDirectory(folder);
        process_->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_->setStandardOutputFile(QProcess::nullDevice());
        const auto started = Clock::now();
        process_->start(program, arguments);
        if (!process_->waitForStarted())
            fail(qPrintable(QStringLiteral("cannot start %1").arg(QFileInfo(program).fileName())));
        for (;;) {
            window_ = desk_.find(process_->processId());
            if (window_ && desk_.size_of(window_).isValid()
                && looks_painted(desk_.grab(window_, QRect(QPoint(0, 0), desk_.size_of(window_)))))
                break;
            if (process_->state() != QProcess::Running || seconds_between(started, Clock::now()) > 60)
                fail("the window never showed");
            QThread::usleep(500);
        }
        const double seconds = seconds_between(started, Clock::now());
        if (desk_.size_of(window_) != layout::window)
            fail("the window did not open at 1000 x 650; this benchmark needs a screen that holds it");
        wait_still(layout::work);
        shoot("start");
        return seconds;
    }

    void stop()
    {
        if (!process_)
            return;
        process_->kill();
        process_->waitForFinished();
        process_.reset();
    }

    qint64 pid() const { return process_ ? process_->processId() : 0; }
    Window window() const { return window_; }

    // The process's peak resident memory so far, in MiB.
    double peak_mib() const { return bench::peak_rss_mib(pid()); }

    // A picture of the whole window, when asked for.
    void shoot(const char* what)
    {
        const QString folder = qEnvironmentVariable("BENCH_OUTSIDE_SHOTS");
        if (folder.isEmpty())
            return;
        desk_.grab(window_, QRect(QPoint(0, 0), desk_.size_of(window_)))
            .save(QDir(folder).filePath(QStringLiteral("%1-%2-%3.png").arg(pid()).arg(++shots_, 3, 10, QLatin1Char('0'))
                                            .arg(QLatin1String(what))));
    }

    // Sends `action` and returns the seconds from then until `area` has
    // painted its result and the window has answered a press sent after it.
    // The area must then stay still for `settle` seconds: longer than any
    // pause the window takes before painting again (it waits 150 ms after
    // a resize before it wraps a view's text again).
    double step(const QRect& area, const std::function<void()>& action, double settle = 0.3)
    {
        QImage last = desk_.grab(window_, area);
        const auto start = Clock::now();
        action();
        desk_.flush();
        auto changed = std::optional<Clock::time_point>();
        enum class Probe { Idle, Pressed, Letting_go } probe = Probe::Idle;
        Clock::time_point probe_sent = start, pressed_again = start, answered = start;
        for (;;) {
            const auto now = Clock::now();
            const QImage image = desk_.grab(window_, area);
            if (shows_a_change(last, image))
                changed = now;
            last = image;
            if (changed) {
                switch (probe) {
                case Probe::Idle:
                    if (probe_sent <= *changed) {
                        desk_.move_to(window_, layout::probe.center());
                        desk_.button(true);
                        desk_.flush();
                        probe_sent = pressed_again = Clock::now();
                        probe = Probe::Pressed;
                    } else if (seconds_between(*changed, now) >= settle) {
                        shoot("step");
                        return seconds_between(start, std::max(*changed, answered));
                    }
                    break;
                // Only the pressed colour tells: the button may be drawn
                // again for other reasons meanwhile (the window getting
                // the focus back from a dialog).
                // A press that came while a dialog still held the window
                // is lost: press again now and then, letting go away from
                // the button in between, so that it is never clicked.
                case Probe::Pressed:
                    if (probe_shows_pressed()) {
                        answered = Clock::now();
                        desk_.move_to(window_, layout::probe_release);
                        desk_.button(false);
                        desk_.flush();
                        probe = Probe::Letting_go;
                    } else if (seconds_between(pressed_again, now) > 0.25) {
                        desk_.move_to(window_, layout::probe_release);
                        desk_.button(false);
                        desk_.move_to(window_, layout::probe.center());
                        desk_.button(true);
                        desk_.flush();
                        pressed_again = Clock::now();
                    }
                    break;
                case Probe::Letting_go:
                    if (!probe_shows_pressed())
                        probe = Probe::Idle;
                    break;
                }
            }
            if (seconds_between(start, now) > 300) {
                shoot("stuck");
                fail(!changed ? "a step showed no change within five minutes"
                     : probe == Probe::Pressed ? "the window did not answer within five minutes"
                                               : "the window did not come to rest within five minutes");
            }
            if (process_->state() != QProcess::Running)
                fail("the program ended during a step");
            QThread::usleep(area.width() * area.height() > 100'000 ? 500 : 100);
        }
    }

    // Waits until `area` has shown no change but a blinking text cursor
    // for half a second.
    void wait_still(const QRect& area)
    {
        QImage last = desk_.grab(window_, area);
        const auto start = Clock::now();
        auto still_since = start;
        while (seconds_between(still_since, Clock::now()) < 0.5) {
            QThread::usleep(5000);
            const QImage image = desk_.grab(window_, area);
            if (shows_a_change(last, image))
                still_since = Clock::now();
            last = image;
            if (seconds_between(start, Clock::now()) > 300)
                fail("the window did not come to rest within five minutes");
        }
    }

    // A click where nothing is timed, and the window still again after it.
    void click(QPoint at)
    {
        desk_.click(window_, at);
        desk_.flush();
        wait_still(QRect(QPoint(0, 0), layout::window));
    }

    double key_step(const QRect& area, KeySym symbol)
    {
        return step(area, [&] { desk_.control_key(symbol); });
    }

    double click_step(const QRect& area, QPoint button)
    {
        desk_.move_to(window_, button);
        desk_.flush();
        QThread::usleep(20'000);
        desk_.button(true);
        desk_.flush();
        QThread::usleep(20'000);
        // A button acts when it is let go.
        return step(area, [&] { desk_.button(false); });
    }

    // Opens a file dialog with Ctrl+`key`, waits for it, types `path` and
    // returns the step from Enter on.
    double through_file_dialog(KeySym key, const QString& title, const QString& path,
                               const QRect& area)
    {
        desk_.control_key(key);
        desk_.flush();
        pass_file_dialog(title, path);
        return step(area, [&] { desk_.tap(XK_Return); }, 1.0);
    }

    // The save of the output: the save dialog, its save button, the file
    // dialog; the seconds from Enter there until the "Saved" box shows.
    double save_output(const QString& path)
    {
        desk_.control_key(XK_s);
        desk_.flush();
        const Window ask = desk_.wait_for(pid(), QStringLiteral("save ask?"));
        wait_painted(ask);
        // Enter presses the dialog's own save button, its default.
        desk_.tap(XK_Return);
        desk_.flush();
        pass_file_dialog(QStringLiteral("Save file"), path);
        const auto start = Clock::now();
        desk_.tap(XK_Return);
        desk_.flush();
        const Window saved = desk_.wait_for(pid(), QStringLiteral("Saved"), 300);
        wait_painted(saved);
        const double seconds = seconds_between(start, Clock::now());
        desk_.tap(XK_Return);
        desk_.flush();
        desk_.wait_gone(pid(), QStringLiteral("Saved"));
        desk_.wait_gone(pid(), QStringLiteral("save ask?"));
        wait_still(layout::work);
        return seconds;
    }

    // Types `count` letters x one at a time, each once the one before has
    // shown; the seconds each took to show.
    std::vector<double> type_letters(int count, QPoint at)
    {
        desk_.click(window_, at);
        desk_.flush();
        wait_still(layout::input);
        std::vector<double> seconds;
        for (int i = 0; i < count; ++i) {
            QImage last = desk_.grab(window_, layout::input);
            const auto start = Clock::now();
            desk_.tap(XK_x);
            desk_.flush();
            for (;;) {
                const QImage image = desk_.grab(window_, layout::input);
                if (shows_a_change(last, image))
                    break;
                last = image;
                if (seconds_between(start, Clock::now()) > 10)
                    fail("a typed letter did not show");
                QThread::usleep(100);
            }
            seconds.push_back(seconds_between(start, Clock::now()));
            QThread::usleep(30'000);
        }
        return seconds;
    }

private:
    bool probe_shows_pressed()
    {
        const QImage spot = desk_.grab(window_, layout::probe_spot);
        for (int y = 0; y < spot.height(); ++y) {
            const auto* line = reinterpret_cast<const quint32*>(spot.constScanLine(y));
            for (int x = 0; x < spot.width(); ++x) {
                if ((line[x] & 0xffffff) != layout::pressed_colour)
                    return false;
            }
        }
        return !spot.isNull();
    }

    void wait_painted(Window w) const
    {
        const auto start = Clock::now();
        while (!looks_painted(desk_.grab(w, QRect(QPoint(0, 0), desk_.size_of(w))))) {
            if (seconds_between(start, Clock::now()) > 60)
                fail("a dialog never showed painted");
            QThread::usleep(200);
        }
    }

    void pass_file_dialog(const QString& title, const QString& path)
    {
        const Window dialog = desk_.wait_for(pid(), title);
        wait_painted(dialog);
        // The dialog lists its folder after it shows.
        QThread::usleep(300'000);
        desk_.type(path);
        QThread::usleep(300'000);
    }

    Desk& desk_;
    std::unique_ptr<QProcess> process_;
    Window window_ = 0;
    int shots_ = 0;
};

// ---------------------------------------------------------------------------
// Figures.

struct Spread {
    double median = 0, low = 0, high = 0;
};

Spread spread_of(std::vector<double> values)
{
    if (values.empty())
        return {};
    std::sort(values.begin(), values.end());
    return {values[values.size() / 2], values.front(), values.back()};
}

std::vector<double> ratios(const std::vector<double>& top, const std::vector<double>& bottom)
{
    std::vector<double> result;
    for (std::size_t i = 0; i < std::min(top.size(), bottom.size()); ++i)
        result.push_back(top[i] / bottom[i]);
    return result;
}

void print_row(const char* what, const std::vector<double>& program, const char* against,
               const std::vector<double>& reference, const char* goal, double unit = 1e3,
               const char* unit_name = "ms")
{
    const Spread p = spread_of(program), r = spread_of(reference), q = spread_of(ratios(program, reference));
    std::printf("| %s | %.1f %s (%.1f–%.1f) | %s: %.1f %s (%.1f–%.1f) | %.3f (%.3f–%.3f) | %s |\n", what,
                p.median * unit, unit_name, p.low * unit, p.high * unit, against, r.median * unit,
                unit_name, r.low * unit, r.high * unit, q.median, q.low, q.high, goal);
    std::fflush(stdout);
}

// ---------------------------------------------------------------------------
// References done in this process.

// Reads and decodes `path` as UTF-8: the least an upload must do.
double read_floor(const QString& path)
{
    const auto start = Clock::now();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read a test file");
    const QByteArray bytes = file.readAll();
    QStringDecoder decode(QStringDecoder::Utf8);
    const QString text = decode(bytes);
    const double seconds = seconds_between(start, Clock::now());
    if (text.size() != bytes.size())
        fail("a test file did not decode");
    return seconds;
}

// A safe write of `bytes` to `path`: a new file beside it, written and
// synced, renamed over it, and the folder synced.
double safe_write(const QByteArray& bytes, const QString& path)
{
    const auto start = Clock::now();
    const QByteArray target = QFile::encodeName(path);
    const QByteArray fresh = target + ".new";
    const int fd = ::open(fresh.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        fail("cannot create a file for the write reference");
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (wrote <= 0)
            fail("the write reference failed");
        done += wrote;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(fresh.constData(), target.constData()) != 0)
        fail("the write reference failed");
    const int folder = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                              O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::fsync(folder) != 0)
        fail("the write reference could not sync its folder");
    ::close(folder);
    return seconds_between(start, Clock::now());
}

// ---------------------------------------------------------------------------
// The bare window: Qt widgets as the program lays them out, with none of
// its work. Ctrl+E fills the input area with the text read at start,
// Ctrl+D the output area with it enciphered; Ctrl+R gives both areas new
// empty widgets, as a fill into an empty widget is the fair reference.

QPlainTextEdit* bare_area(QWidget* window, const QRect& at, const QFont& font)
{
    auto* area = new QPlainTextEdit(window);
    area->setFont(font);
    area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    area->setWordWrapMode(QTextOption::WrapAnywhere);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setGeometry(at);
    area->show();
    return area;
}

struct BareWindow {
    QWidget window;
    QPlainTextEdit* input = nullptr;
    QPlainTextEdit* output = nullptr;

    BareWindow()
    {
        window.resize(layout::window);
        window.setWindowTitle(QStringLiteral("bare"));
        auto* bar = new QWidget(&window);
        bar->setGeometry(0, 0, 220, layout::window.height());
        bar->setStyleSheet(QStringLiteral("background: #1e1e1e;"));
        auto* probe = new QPushButton(QStringLiteral("probe"), &window);
        probe->setGeometry(layout::probe);
        probe->setStyleSheet(QStringLiteral("QPushButton { background: #333333; color: white; border: 0; }"
                                            "QPushButton:pressed { background: #4a4a4a; }"));
        renew();
    }

    void renew()
    {
        delete input;
        delete output;
        input = bare_area(&window, layout::input, quindle::arial(14));
        output = bare_area(&window, layout::output, quindle::arial_black(14));
    }
};

QString read_text(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read a test file");
    QStringDecoder decode(QStringDecoder::Utf8);
    return decode(file.readAll());
}

QString enciphered(const QString& text)
{
    return cipher::shift_by_key(text, {3, 1, 4, 1, 5}, cipher::Direction::Forward);
}

int run_bare(const QString& path)
{
    BareWindow bare;
    const QString text = path.isEmpty() ? QString() : read_text(path);
    const QString output_text = enciphered(text);
    QShortcut fill_input(QKeySequence(Qt::CTRL | Qt::Key_E), &bare.window);
    QObject::connect(&fill_input, &QShortcut::activated, [&] { bare.input->setPlainText(text); });
    QShortcut fill_output(QKeySequence(Qt::CTRL | Qt::Key_D), &bare.window);
    QObject::connect(&fill_output, &QShortcut::activated, [&] { bare.output->setPlainText(output_text); });
    QShortcut renew(QKeySequence(Qt::CTRL | Qt::Key_R), &bare.window);
    QObject::connect(&renew, &QShortcut::activated, [&] { bare.renew(); });
    bare.window.show();
    return QApplication::exec();
}

// Two bare widgets holding the text of `path` and the same enciphered,
// each text alive only as long as it takes to hand it over; prints the
// peak resident memory once both are painted.
int run_bare_memory(const QString& path)
{
    BareWindow bare;
    bare.window.show();
    {
        QString text = read_text(path);
        bare.input->setPlainText(text);
        QString output_text = enciphered(text);
        text.clear();
        bare.output->setPlainText(output_text);
    }
    QTimer::singleShot(0, [] {
        bench::report({{QStringLiteral("rss"), bench::peak_rss_mib()}});
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

// A bare QPlainTextEdit window of the program's size, for start-up.
int run_bare_start()
{
    QPlainTextEdit window;
    window.setFont(quindle::arial(14));
    window.setWindowTitle(QStringLiteral("bare"));
    window.resize(layout::window);
    window.show();
    return QApplication::exec();
}

// ---------------------------------------------------------------------------
// The rows.

struct Bench {
    Desk desk;
    QString program;
    QString program_folder;
    QString self = QCoreApplication::applicationFilePath();
    QTemporaryDir dir{QDir::current().filePath(QStringLiteral("bench-outside-XXXXXX"))};
    int rounds = 3;

    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // A file of `units` characters of prose, and one of the same enciphered.
    void make_files(const char* name, const char* other, qsizetype units, bool one_line) const
    {
        const QString text = bench::ascii_prose(units, one_line).left(units);
        quindle::write_text_file(file(name), text, quindle::LineEnds::Lf);
        quindle::write_text_file(file(other), enciphered(text), quindle::LineEnds::Lf);
    }

    void start_program(DrivenWindow& window) const
    {
        window.start(program, {}, program_folder);
        // Multi-digit keys: a generated key differs from the one before.
        window.click(layout::multi_digit);
        window.key_step(layout::top_bar, XK_g);
    }

    void start_bare(DrivenWindow& window, const QString& path) const
    {
        window.start(self, {QStringLiteral("bare"), path}, QDir::currentPath());
    }

    // Ctrl+E, Ctrl+D and Ctrl+G against a click on their buttons, 1 MiB of
    // lines; then typing, against a bare editor holding the same.
    void keys_and_clicks()
    {
        make_files("1.txt", "1b.txt", mib, false);
        std::vector<double> keys[3], clicks[3], typing, bare_typing;
        const QPoint in_text = layout::input.center();
        {
            DrivenWindow window(desk);
            start_program(window);
            window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("1.txt"), layout::work);
            // A round's figure is the median of five: these steps take a
            // few milliseconds, where the machine's noise is as large.
            for (int round = 0; round < rounds; ++round) {
                std::vector<double> round_keys[3], round_clicks[3];
                for (int repeat = 0; repeat < 5; ++repeat) {
                    // Each step shows a text other than the step before.
                    round_keys[0].push_back(window.key_step(layout::work, XK_e));
                    round_keys[1].push_back(window.key_step(layout::work, XK_d));
                    round_clicks[0].push_back(window.click_step(layout::work, layout::encode));
                    round_clicks[1].push_back(window.click_step(layout::work, layout::decode));
                    round_keys[2].push_back(window.key_step(layout::top_bar, XK_g));
                    round_clicks[2].push_back(window.click_step(layout::top_bar, layout::generate));
                }
                for (int i = 0; i < 3; ++i) {
                    keys[i].push_back(spread_of(round_keys[i]).median);
                    clicks[i].push_back(spread_of(round_clicks[i]).median);
                }
            }
        }
        // The program and the bare editor in turn, a new window each round,
        // so that both meet about the same load of a shared machine.
        for (int round = 0; round < rounds; ++round) {
            {
                DrivenWindow window(desk);
                start_program(window);
                window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("1.txt"), layout::work);
                typing.push_back(spread_of(window.type_letters(11, in_text)).median);
            }
            {
                DrivenWindow window(desk);
                start_bare(window, file("1.txt"));
                window.key_step(layout::work, XK_e);
                bare_typing.push_back(spread_of(window.type_letters(11, in_text)).median);
            }
        }
        const char* names[] = {"Ctrl+E", "Ctrl+D", "Ctrl+G"};
        const char* buttons[] = {"click Encode", "click Decode", "click Generate"};
        for (int i = 0; i < 3; ++i)
            print_row(qPrintable(QStringLiteral("%1, 1 MiB of lines (median of 5)").arg(QLatin1String(names[i]))), keys[i],
                      buttons[i], clicks[i], "≤ 1.3");
        print_row("typing, a letter in 1 MiB of lines (median of 11)", typing, "bare editor", bare_typing,
                  "≈ 1");
    }

    // Upload, Encode, Decode, a later upload and the save of 100 MiB of
    // lines, a new program each round; the peak memory after Encode and
    // after Decode.
    void big_road()
    {
        make_files("100.txt", "100b.txt", 100 * mib, false);
        std::vector<double> first, later, encode, decode, save, write_reference, floor, peak_encode,
            peak_decode;
        for (int round = 0; round < rounds; ++round) {
            DrivenWindow window(desk);
            start_program(window);
            first.push_back(window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("100.txt"),
                                                       layout::work));
            encode.push_back(window.key_step(layout::work, XK_e));
            peak_encode.push_back(window.peak_mib());
            decode.push_back(window.key_step(layout::work, XK_d));
            peak_decode.push_back(window.peak_mib());
            later.push_back(window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("100b.txt"),
                                                       layout::work));
            const QByteArray bytes = [&] {
                QFile in(file("100.txt"));
                return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
            }();
            const QString saved = file("saved.txt");
            const double before = safe_write(bytes, file("reference.txt"));
            save.push_back(window.save_output(saved));
            const double after = safe_write(bytes, file("reference.txt"));
            write_reference.push_back(std::min(before, after));
            if (QFileInfo(saved).size() != bytes.size())
                fail("the save did not write the whole text");
            QFile::remove(saved);
            window.stop();
            floor.push_back(read_floor(file("100.txt")));
        }
        std::vector<double> bare_input, bare_output;
        {
            DrivenWindow window(desk);
            start_bare(window, file("100.txt"));
            for (int round = 0; round < rounds; ++round) {
                bare_input.push_back(window.key_step(layout::work, XK_e));
                bare_output.push_back(window.key_step(layout::work, XK_d));
                window.key_step(layout::work, XK_r);
            }
        }
        std::vector<double> bare_peak;
        for (int round = 0; round < 1; ++round)
            bare_peak.push_back(bench::run_child({QStringLiteral("bare-memory"), file("100.txt")})
                                    .value(QStringLiteral("rss")));

        print_row("first upload, 100 MiB of lines", first, "read and decode", floor, "≤ 2");
        print_row("later upload, 100 MiB of lines", later, "read and decode", floor, "≤ 2");
        print_row("save, 100 MiB", save, "safe write", write_reference, "≤ 1.2");
        print_row("first upload, 100 MiB of lines", first, "bare setPlainText", bare_input, "≤ 0.15");
        print_row("Encode, 100 MiB of lines", encode, "bare setPlainText", bare_output, "≤ 0.15");
        print_row("Decode, 100 MiB of lines", decode, "bare setPlainText", bare_output, "≤ 0.15");
        const std::vector<double> bare_peaks(std::size_t(rounds), bare_peak.front());
        print_row("peak memory after upload and Encode, 100 MiB", peak_encode, "2 bare editors", bare_peaks,
                  "", 1, "MiB");
        print_row("peak memory after upload, Encode and Decode, 100 MiB", peak_decode, "2 bare editors",
                  bare_peaks, "≤ 0.55", 1, "MiB");
    }

    // The command line beside the program, as the build and the package put it.
    QString command_line() const
    {
        const QDir folder = QFileInfo(program).dir();
        for (const QString& path : {folder.filePath(QStringLiteral("quindles-decoder-cli")),
                                    folder.filePath(QStringLiteral("cli/quindles-decoder-cli"))}) {
            if (QFileInfo(path).isExecutable())
                return path;
        }
        fail("no quindles-decoder-cli beside the program");
    }

    // The command line enciphering a file to /dev/null, as a whole process.
    static double command_line_run(const QString& cli, const char* command, const QString& path)
    {
        QProcess run;
        run.setStandardOutputFile(QProcess::nullDevice());
        const auto start = Clock::now();
        run.start(cli, {QLatin1String(command), QStringLiteral("--key"), QStringLiteral("5823140967"), path});
        if (!run.waitForFinished(-1) || run.exitStatus() != QProcess::NormalExit || run.exitCode() != 0)
            fail("the command line failed on a test file");
        return seconds_between(start, Clock::now());
    }

    // Encode and Decode in the window against the command line doing the
    // same to the same file, in alternated rounds, on the CPUs this bench
    // may use (run it under taskset to pin both to fewer).
    void cipher_steps()
    {
        make_files("100.txt", "100b.txt", 100 * mib, false);
        const QString cli = command_line();
        std::vector<double> encode, decode, cli_encode, cli_decode;
        const int more_rounds = std::max(rounds, 5);
        for (int round = 0; round < more_rounds; ++round) {
            DrivenWindow window(desk);
            start_program(window);
            window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("100.txt"), layout::work);
            encode.push_back(window.key_step(layout::work, XK_e));
            decode.push_back(window.key_step(layout::work, XK_d));
            window.stop();
            cli_encode.push_back(command_line_run(cli, "encode", file("100.txt")));
            cli_decode.push_back(command_line_run(cli, "decode", file("100.txt")));
        }
        const QString cpus = QStringLiteral(" (%1 CPUs, %2 rounds)").arg(QThread::idealThreadCount()).arg(more_rounds);
        print_row(qPrintable(u"Encode, 100 MiB of lines"_qs + cpus), encode, "command line", cli_encode, "≤ 1.5");
        print_row(qPrintable(u"Decode, 100 MiB of lines"_qs + cpus), decode, "command line", cli_decode, "≤ 1.5");
    }

    // 10 MiB in one line: the first upload in a new program against one
    // bare setPlainText.
    void long_line()
    {
        make_files("line.txt", "lineb.txt", 10 * mib, true);
        std::vector<double> upload, bare;
        for (int round = 0; round < rounds; ++round) {
            DrivenWindow window(desk);
            start_program(window);
            upload.push_back(window.through_file_dialog(XK_o, QStringLiteral("Select file"), file("line.txt"),
                                                        layout::work));
        }
        {
            DrivenWindow window(desk);
            start_bare(window, file("line.txt"));
            for (int round = 0; round < rounds; ++round) {
                bare.push_back(window.key_step(layout::work, XK_e));
                window.key_step(layout::work, XK_r);
            }
        }
        print_row("first upload, 10 MiB in one line", upload, "bare setPlainText", bare, "≤ 0.05");
    }

    // The whole process until its window first shows painted, the program
    // and a bare editor window in turn. A start takes some 50 ms, and a
    // shared machine's noise moves one by as much as a quarter: the median
    // needs many pairs to hold still within a few hundredths.
    void start_up()
    {
        constexpr int pairs = 25;
        std::vector<double> program_seconds, bare_seconds;
        for (int round = 0; round < pairs; ++round) {
            {
                DrivenWindow window(desk);
                program_seconds.push_back(window.start(program, {}, program_folder));
            }
            {
                DrivenWindow window(desk);
                bare_seconds.push_back(window.start(self, {QStringLiteral("bare-start")}, QDir::currentPath()));
            }
        }
        print_row(qPrintable(QStringLiteral("start-up to the first painted window (%1 pairs)").arg(pairs)),
                  program_seconds, "bare QPlainTextEdit", bare_seconds, "≤ 1.10");
    }
};

} // namespace

int main(int argc, char** argv)
{
    const QStringList args = [&] {
        QStringList list;
        for (int i = 1; i < argc; ++i)
            list << QString::fromLocal8Bit(argv[i]);
        return list;
    }();
    if (!args.isEmpty() && args[0].startsWith(u"bare")) {
        QApplication app(argc, argv);
        if (args[0] == u"bare-memory")
            return run_bare_memory(args.value(1));
        if (args[0] == u"bare-start")
            return run_bare_start();
        return run_bare(args.value(1));
    }

    QCoreApplication app(argc, argv);
    Bench outside;
    const QStringList row_names = {QStringLiteral("keys"), QStringLiteral("line"), QStringLiteral("start"),
                                   QStringLiteral("road"), QStringLiteral("cipher")};
    QStringList rows = args;
    QString program = QStringLiteral(QUINDLE_PROGRAM);
    if (!rows.isEmpty() && !row_names.contains(rows.front()))
        program = rows.takeFirst();
    for (const QString& row : rows) {
        if (!row_names.contains(row))
            fail("unknown row: the rows are keys, line, start, road and cipher");
    }
    if (rows.isEmpty())
        rows = row_names;
    outside.program = QFileInfo(program).absoluteFilePath();
    // The program finds its icons in its working folder.
    outside.program_folder = QStringLiteral(QUINDLE_SOURCE_DIR);
    if (!QFileInfo(outside.program).isExecutable())
        fail("no program to measure: give the path of a built quindles-decoder");
    if (!outside.dir.isValid())
        fail("cannot make a folder for the test files");

    std::printf("The program driven from outside, through the X server: each step from the key\n"
                "press or click until its area has painted the result and the window has\n"
                "answered a press sent after it. Medians of %d rounds, ranges in brackets;\n"
                "ratios within a round.\n\n",
                outside.rounds);
    std::printf("| step | program | against | ratio | goal |\n|---|---|---|---|---|\n");
    std::fflush(stdout);
    if (rows.contains(u"keys"_qs))
        outside.keys_and_clicks();
    if (rows.contains(u"line"_qs))
        outside.long_line();
    if (rows.contains(u"start"_qs))
        outside.start_up();
    if (rows.contains(u"road"_qs))
        outside.big_road();
    if (rows.contains(u"cipher"_qs))
        outside.cipher_steps();
    return 0;
}
