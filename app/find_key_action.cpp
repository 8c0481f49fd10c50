#include "find_key_action.h"

#include "find_key_command.h"
#include "input_area.h"
#include "input_editor.h"
#include "run_command.h"
#include "text_view.h"

#include <QCoreApplication>
#include <QAction>
#include <QMenu>

namespace quindle {

void add_find_key_action(ProgramState& state)
{
    auto* find_key = new QAction(QCoreApplication::translate("quindle", "Find the key"), state.screen);
    find_key->setObjectName(QStringLiteral("find_key"));
    find_key->setShortcut(Qt::CTRL | Qt::Key_K);
    find_key->setShortcutContext(Qt::WindowShortcut);
    // Menus show the shortcut beside the entry, also where the desktop
    // would hide it by default.
    find_key->setShortcutVisibleInContextMenu(true);
    state.screen->addAction(find_key);
    QObject::connect(find_key, &QAction::triggered, state.screen, [&state] {
        run_command(state.notice_bar, "find the key", [&] { findthekey(state); });
    });

    // A text too big to edit is shown read-only in a view of its own,
    // whose menu offers it too.
    if (state.input.big_view())
        state.input.big_view()->view()->addAction(find_key);

    // The editor's own entries (undo, cut, copy, paste ...) stay; the
    // action follows them.
    InputEditor* input = state.t1;
    input->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(input, &QWidget::customContextMenuRequested, input,
                     [input, find_key](const QPoint& position) {
                         QMenu* menu = input->context_menu(position);
                         menu->setObjectName(QStringLiteral("input_menu"));
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->addSeparator();
                         menu->addAction(find_key);
                         menu->popup(input->viewport()->mapToGlobal(position));
                     });
}

} // namespace quindle
