#include "notice_bar.h"

#include "colours.h"
#include "fonts.h"

#include <QCoreApplication>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QTextBoundaryFinder>

namespace quindle {

namespace {

constexpr char bar_name[] = "notice_bar";

// The bar's own style sheet wins over the window's, whose labels may be
// white on black (the save dialog). It names the class, not the object:
// a bar given a name of its own (the read-only input's note) keeps it.
// Colours as in KDE's message widgets: a pale tint of the kind's colour,
// framed in that colour.
QString bar_style(NoticeKind kind)
{
    const bool error = kind == NoticeKind::Error;
    return QStringLiteral(R"(
quindle--NoticeBar { background: %1; border: 1px solid %2; border-radius: 4px; margin: 6px 10px; }
quindle--NoticeBar QLabel { background: transparent; color: @dark; }
quindle--NoticeBar QPushButton { background: transparent; color: @dark; border: 1px solid transparent;
                                border-radius: 3px; padding: 3px; }
quindle--NoticeBar QPushButton#notice_action { background: @paper; border-color: %2; padding: 3px 10px; }
quindle--NoticeBar QPushButton:hover { border-color: %2; }
quindle--NoticeBar QPushButton:focus { border: 1px solid @dark; }
quindle--NoticeBar QPushButton:pressed { background: %2; }
)")
        .arg(error ? QStringLiteral("#f9dadd") : QStringLiteral("#d5ecf9"),
             error ? QStringLiteral("#da4453") : QStringLiteral("@accent"));
}

// A cross drawn large, so that it stays sharp when scaled down at any scale.
QIcon close_icon()
{
    constexpr int side = 64;
    QPixmap pixmap(side, side);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0x1e, 0x1e, 0x1e), side / 10.0, Qt::SolidLine, Qt::RoundCap));
    const qreal inset = side * 0.25;
    painter.drawLine(QPointF(inset, inset), QPointF(side - inset, side - inset));
    painter.drawLine(QPointF(side - inset, inset), QPointF(inset, side - inset));
    painter.end();
    return QIcon(pixmap);
}

// The words with a break allowed inside long runs without a space (a long
// file name), so that they wrap in the bar instead of widening the window.
QString breakable(const QString& text)
{
    constexpr int longest_run = 24;
    QString out;
    out.reserve(text.size() + text.size() / longest_run);
    int run = 0;
    // Between characters as read, never inside one: a letter and its
    // accents, a surrogate pair, a flag or an emoji sequence stay whole.
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        out += QStringView(text).sliced(start, end - start);
        run = text[start].isSpace() ? 0 : run + int(end - start);
        start = end;
        if (run >= longest_run) {
            out += QChar(0x200B); // zero-width space: a break, never seen
            run = 0;
        }
    }
    return out;
}

// Screen readers meet the bar as an alert, and read its words as its name.
QAccessibleInterface* notice_accessible(const QString& class_name, QObject* object)
{
    if (class_name == QLatin1String(NoticeBar::staticMetaObject.className()) && object
        && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

// The first widget after `from` in the focus chain, outside `bar`, that Tab
// could reach.
QWidget* next_focus_outside(QWidget* bar, QWidget* from)
{
    for (QWidget* next = from->nextInFocusChain(); next && next != from; next = next->nextInFocusChain()) {
        if (!bar->isAncestorOf(next) && next != bar && next->isVisibleTo(bar->window())
            && next->isEnabled() && (next->focusPolicy() & Qt::TabFocus))
            return next;
    }
    return nullptr;
}

} // namespace

NoticeBar::NoticeBar(QWidget* parent)
    : QFrame(parent)
{
    static const bool factory_installed = [] {
        QAccessible::installFactory(notice_accessible);
        return true;
    }();
    (void)factory_installed;

    setObjectName(QLatin1String(bar_name));
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 10, 14, 10);
    row->setSpacing(10);

    icon_ = new QLabel;
    icon_->setObjectName(QStringLiteral("notice_icon"));
    row->addWidget(icon_, 0, Qt::AlignTop);

    text_ = new QLabel;
    text_->setObjectName(QStringLiteral("notice_text"));
    // File names come from the user: never read them as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // The bar takes the width its window gives it, and never asks for more.
    QSizePolicy text_policy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    text_policy.setHeightForWidth(true);
    text_->setSizePolicy(text_policy);
    text_->setMinimumWidth(100);
    text_->setFont(arial(11));
    row->addWidget(text_, 1, Qt::AlignVCenter);

    action_ = new QPushButton;
    action_->setObjectName(QStringLiteral("notice_action"));
    action_->setAutoDefault(true);
    action_->hide();
    row->addWidget(action_, 0, Qt::AlignVCenter);

    close_ = new QPushButton;
    close_->setObjectName(QStringLiteral("notice_close"));
    close_->setAccessibleName(QCoreApplication::translate("quindle", "Close notice"));
    close_->setToolTip(QCoreApplication::translate("quindle", "Close (Esc)"));
    close_->setAutoDefault(true);
    row->addWidget(close_, 0, Qt::AlignTop);

    connect(close_, &QPushButton::clicked, this, &NoticeBar::dismiss);
    connect(action_, &QPushButton::clicked, this, [this] {
        // The action may replace the notice or close the window: take it first.
        const std::function<void()> run = std::move(run_action_);
        dismiss();
        if (run)
            run();
    });
    hide();
}

void NoticeBar::show_notice(NoticeKind kind, const QString& text, const NoticeAction& action)
{
    kind_ = kind;
    ++shown_count_;
    setStyleSheet(with_colours(bar_style(kind)));
    // Drawn when first needed: most windows never show a notice.
    if (close_->icon().isNull())
        close_->setIcon(close_icon());
    const int side = style()->pixelMetric(QStyle::PM_SmallIconSize) * 3 / 2;
    icon_->setPixmap(style()
                         ->standardIcon(kind == NoticeKind::Error ? QStyle::SP_MessageBoxCritical
                                                                  : QStyle::SP_MessageBoxInformation)
                         .pixmap(QSize(side, side), devicePixelRatio()));
    text_->setText(breakable(text));
    text_plain_ = text;
    setAccessibleName(text);
    action_->setText(action.label);
    action_->setVisible(!action.label.isEmpty());
    run_action_ = action.run;

    // Hidden and shown again, so that a replaced notice is announced too.
    if (!isHidden())
        hide();
    show();
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void NoticeBar::dismiss()
{
    // isHidden, not isVisible: a bar shown in a window not yet on screen
    // must close too.
    if (isHidden())
        return;
    QWidget* focus = QApplication::focusWidget();
    if (focus && isAncestorOf(focus)) {
        if (QWidget* next = next_focus_outside(this, close_))
            next->setFocus(Qt::TabFocusReason);
    }
    hide();
    run_action_ = nullptr;
}

QString NoticeBar::text() const
{
    return text_plain_;
}

void NoticeBar::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the bar when the focus is on it, as its close button
    // would; a bar shown without one stays. Elsewhere Escape keeps its
    // meaning (a save dialog closes).
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && !close_->isHidden()) {
        dismiss();
        event->accept();
        return;
    }
    QFrame::keyPressEvent(event);
}

NoticeBar* add_notice_bar(QBoxLayout* layout)
{
    auto* bar = new NoticeBar;
    layout->addWidget(bar);
    return bar;
}

NoticeBar* notice_bar_of(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QWidget* window = widget->window();
    // A save dialog is a child of the main window: pick the bar of this window.
    const auto bars = window->findChildren<NoticeBar*>(QLatin1String(bar_name));
    for (NoticeBar* bar : bars) {
        if (bar->window() == window)
            return bar;
    }
    return nullptr;
}

void show_notice(QWidget* widget, NoticeKind kind, const QString& text, const NoticeAction& action)
{
    if (NoticeBar* bar = notice_bar_of(widget))
        bar->show_notice(kind, text, action);
}

void clear_notice(QWidget* widget)
{
    if (NoticeBar* bar = notice_bar_of(widget))
        bar->dismiss();
}

} // namespace quindle
