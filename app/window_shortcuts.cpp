#include "window_shortcuts.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

namespace quindle {

namespace {

// Before a key press, Qt asks the focused widget with a ShortcutOverride
// event whether it wants the key itself; accepting it blocks the shortcut.
// This filter answers "no" for the shortcuts of the window's commands (its
// buttons and the actions added to it) before the widget sees the question.
class CommandShortcutsFirst : public QObject {
public:
    explicit CommandShortcutsFirst(QWidget* window)
        : QObject(window), window_(window)
    {
    }

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Shortcut)
            return click_at_once(receiver, static_cast<QShortcutEvent*>(event));
        if (event->type() != QEvent::ShortcutOverride || !receiver->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(receiver);
        if (widget->window() != window_)
            return false;
        const QKeySequence pressed(static_cast<QKeyEvent*>(event)->keyCombination());
        if (pressed.isEmpty() || !is_command_shortcut(pressed))
            return false;
        event->ignore();
        return true;
    }

private:
    // Qt answers a button's own shortcut with animateClick(), which shows
    // the press and clicks 100 ms later: the command runs at once instead,
    // as a click of the mouse runs it. An ambiguous shortcut is left to Qt.
    bool click_at_once(QObject* receiver, const QShortcutEvent* shortcut) const
    {
        auto* button = qobject_cast<QAbstractButton*>(receiver);
        if (!button || button->window() != window_ || shortcut->isAmbiguous()
            || shortcut->key() != button->shortcut() || !button->isEnabled())
            return false;
        button->click();
        return true;
    }

    bool is_command_shortcut(const QKeySequence& pressed) const
    {
        const auto buttons = window_->findChildren<QAbstractButton*>();
        for (const QAbstractButton* button : buttons) {
            if (button->shortcut() == pressed && button->isEnabled() && button->isVisible())
                return true;
        }
        const auto actions = window_->actions();
        for (const QAction* action : actions) {
            if (action->shortcuts().contains(pressed) && action->isEnabled()
                && action->shortcutContext() != Qt::WidgetShortcut)
                return true;
        }
        return false;
    }

    QPointer<QWidget> window_;
};

} // namespace

void give_command_shortcuts_precedence(QWidget* window)
{
    // On the application: the question goes to whichever widget has the
    // focus, and widgets may be added to the window later. The filter goes
    // with the window.
    qApp->installEventFilter(new CommandShortcutsFirst(window));
}

} // namespace quindle
