#include "progress_strip.h"

#include "colours.h"

#include <QCoreApplication>
#include <QApplication>
#include <QBoxLayout>
#include <QCursor>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>

#include <cmath>

namespace quindle {

namespace {

// Light, as the window around it, with its own text colours: a dark
// desktop palette would draw light text on it.
constexpr char strip_style[] = R"(
QFrame#progress_strip { background: #e6e6e6; border-bottom: 1px solid #c8c8c8; }
QFrame#progress_strip QLabel { background: transparent; color: @dark; }
QFrame#progress_strip QProgressBar { background: @paper; color: @dark; border: 1px solid #8c8c8c;
                                     border-radius: 3px; text-align: center; }
QFrame#progress_strip QProgressBar::chunk { background: @accent; }
QFrame#progress_strip QPushButton { background: @paper; color: @dark; border: 1px solid #8c8c8c;
                                    border-radius: 3px; padding: 3px 10px; }
QFrame#progress_strip QPushButton:focus { border: 1px solid @dark; }
QFrame#progress_strip QPushButton:pressed { background: #c8c8c8; }
)";

} // namespace

ProgressStrip::ProgressStrip(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("progress_strip"));
    setAttribute(Qt::WA_StyledBackground);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(8, 4, 8, 4);
    what_ = new QLabel;
    what_->setObjectName(QStringLiteral("progress_what"));
    row->addWidget(what_);
    bar_ = new QProgressBar;
    bar_->setObjectName(QStringLiteral("progress_bar"));
    bar_->setRange(0, 1000);
    row->addWidget(bar_, 1);
    cancel_ = new QPushButton(QCoreApplication::translate("quindle", "Cancel"));
    cancel_->setObjectName(QStringLiteral("progress_cancel"));
    row->addWidget(cancel_);
    connect(cancel_, &QPushButton::clicked, this, [this] {
        // The step may end the strip itself; keep the handler alive meanwhile.
        const std::function<void()> cancel = run_cancel_;
        if (cancel)
            cancel();
    });
    hide();
}

void ProgressStrip::start(const QString& what, std::function<void()> cancel)
{
    // Styled when first shown: most runs never show the strip, and a style
    // sheet set while the window starts costs its every widget's polish.
    if (styleSheet().isEmpty())
        setStyleSheet(with_colours(QLatin1String(strip_style)));
    what_->setText(what + QStringLiteral("\u2026"));
    bar_->setAccessibleName(what);
    bar_->setValue(0);
    run_cancel_ = std::move(cancel);
    cancel_->setVisible(bool(run_cancel_));
    show();
}

void ProgressStrip::set_fraction(double done)
{
    // The bar counts thousandths: 0.4567 becomes 456.7 and rounds to 457, while 1.2 is held at
    // 1000.
    bar_->setValue(int(std::lround(std::clamp(done, 0.0, 1.0) * 1000)));
}

void ProgressStrip::finish()
{
    run_cancel_ = nullptr;
    hide();
}

// Read from the accessible name because the label's text has an ellipsis added. The name stays
// after finish().
QString ProgressStrip::what() const
{
    return bar_->accessibleName();
}

ProgressStrip* add_progress_strip(QBoxLayout* layout)
{
    // Made without a parent: the widget that holds the layout becomes its parent and deletes it.
    auto* strip = new ProgressStrip;
    layout->addWidget(strip);
    return strip;
}

StepProgress::StepProgress(ProgressStrip* strip, const QString& what, qsizetype units)
    : window_strip_(strip), what_(what)
{
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    expect(units);
}

void StepProgress::expect(qsizetype units)
{
    if (strip_ || units < slow_text_units)
        return;
    // A step already under way with its own strip keeps it.
    if (!window_strip_ || window_strip_->isVisible())
        return;
    strip_ = window_strip_;
    strip_->start(what_);
    // Reports made before the strip showed were kept in done_, so it opens at that point and not
    // at 0.
    strip_->set_fraction(done_);
    // Drawn now, without taking any event: the step has not begun yet, or
    // what is left of it has not.
    QWidget* top = strip_->window();
    // show() only posts a layout request, which waits for the event loop; without this the strip
    // would be painted before it has its place.
    if (top->layout())
        top->layout()->activate();
    top->repaint();
}

StepProgress::~StepProgress()
{
    if (strip_) {
        strip_->finish();
        strip_->window()->repaint();
    }
    // Override cursors stack, so this pops only the one the constructor pushed, and an outer step
    // keeps its busy cursor.
    QGuiApplication::restoreOverrideCursor();
}

void StepProgress::reached(double done)
{
    done_ = done;
    if (!strip_)
        return;
    strip_->set_fraction(done);
    strip_->bar()->repaint();
}

} // namespace quindle
