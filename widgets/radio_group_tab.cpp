#include "radio_group_tab.h"

#include <QEvent>
#include <QPointer>
#include <QRadioButton>

#include <algorithm>

namespace quindle {

namespace {

// Owned by the group's first button. Qt hands the Tab stop to a button
// when it takes the focus; once the focus leaves it, or the choice
// changes, the stop goes back to the checked button.
class CheckedTakesTab : public QObject {
public:
    CheckedTakesTab(const QList<QRadioButton*>& group, QObject* parent)
        : QObject(parent), group_(group.begin(), group.end())
    {
        for (QRadioButton* button : group) {
            button->installEventFilter(this);
            connect(button, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    give_tab_stop_to_checked();
            });
        }
        give_tab_stop_to_checked();
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FocusOut)
            give_tab_stop_to_checked();
        return QObject::eventFilter(watched, event);
    }

private:
    void give_tab_stop_to_checked()
    {
        const auto checked = std::find_if(group_.begin(), group_.end(), [](const QPointer<QRadioButton>& b) {
            return b && b->isChecked();
        });
        if (checked == group_.end())
            return;
        for (const QPointer<QRadioButton>& button : group_) {
            if (!button)
                continue;
            const Qt::FocusPolicy policy = button->focusPolicy();
            button->setFocusPolicy(button == *checked ? Qt::FocusPolicy(policy | Qt::TabFocus)
                                                      : Qt::FocusPolicy(policy & ~Qt::TabFocus));
        }
    }

    QList<QPointer<QRadioButton>> group_;
};

} // namespace

void tab_enters_on_checked(const QList<QRadioButton*>& group)
{
    if (!group.isEmpty())
        new CheckedTakesTab(group, group.first());
}

} // namespace quindle
