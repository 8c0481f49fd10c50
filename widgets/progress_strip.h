// Feedback for a step that takes a while: a strip across the window that
// says what the program is doing and how far it has come, with a Cancel
// button for a step that runs while the user goes on working.
#pragma once

#include <QFrame>
#include <QString>

#include <functional>

class QBoxLayout;
class QLabel;
class QProgressBar;
class QPushButton;

namespace quindle {

// From this many UTF-16 units on, a step over a text may take half a second
// on a slow computer (a quarter of that here): it shows its progress.
inline constexpr qsizetype slow_text_units = 16 * 1024 * 1024;

class ProgressStrip : public QFrame {
    Q_OBJECT

public:
    explicit ProgressStrip(QWidget* parent = nullptr);

    // Shows the strip for the step `what` ("Encoding"), at 0 %, with a
    // Cancel button when `cancel` is given.
    void start(const QString& what, std::function<void()> cancel = {});
    void set_fraction(double done);
    void finish();

    QString what() const;
    QProgressBar* bar() const { return bar_; }
    QPushButton* cancel_button() const { return cancel_; }

private:
    QLabel* what_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    std::function<void()> run_cancel_;
};

// Adds a hidden strip to `layout`; the window that holds the layout shows
// its progress there.
ProgressStrip* add_progress_strip(QBoxLayout* layout);

// A step the window waits for. The busy cursor shows at once; for a text of
// `units` big enough to take long, `strip` (when given) also shows, and is drawn again
// each time the step reports how far it has come. The window takes no input
// meanwhile: what the user does waits until the step is over.
class StepProgress {
public:
    StepProgress(ProgressStrip* strip, const QString& what, qsizetype units);
    ~StepProgress();
    StepProgress(const StepProgress&) = delete;
    StepProgress& operator=(const StepProgress&) = delete;

    // What is left of the step costs as much as a text of `units` plain
    // UTF-16 units (wrap_cost): the strip shows from now on if that is long.
    void expect(qsizetype units);
    // The step is `done` (0 to 1) of the way.
    void reached(double done);

private:
    ProgressStrip* window_strip_ = nullptr;
    QString what_;
    double done_ = 0;
    ProgressStrip* strip_ = nullptr; // window_strip_ once this step shows in it
};

} // namespace quindle
