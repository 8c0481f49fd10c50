#include "find_key_action.h"

#include "find_key_command.h"
#include "input_area.h"
#include "input_editor.h"
#include "run_command.h"
#include "text_view.h"

#include <QCoreApplication>
#include <QAction>
#include <QInputDialog>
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

    // The same with a word the user knows stands in the plain text, asked
    // for in a small dialog of its own.
    auto* with_word = new QAction(QCoreApplication::translate("quindle", "Find the key with a known word…"),
                                  state.screen);
    with_word->setObjectName(QStringLiteral("find_key_with_word"));
    QObject::connect(with_word, &QAction::triggered, state.screen, [&state] {
        QInputDialog dialog(state.screen);
        dialog.setObjectName(QStringLiteral("known_word_dialog"));
        dialog.setWindowTitle(QCoreApplication::translate("quindle", "Find the key with a known word"));
        dialog.setLabelText(QCoreApplication::translate(
            "quindle", "A word of the plain text (a name, a greeting, “the”):"));
        dialog.setInputMode(QInputDialog::TextInput);
        dialog.setOkButtonText(QCoreApplication::translate("quindle", "Find the key"));
        dialog.setCancelButtonText(QCoreApplication::translate("quindle", "Cancel"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        const QString word = dialog.textValue().trimmed();
        if (word.isEmpty())
            return;
        run_command(state.notice_bar, "find the key with a known word",
                    [&] { find_key_with_word(state, word); });
    });

    // A text too big to edit is shown read-only in a view of its own,
    // whose menu offers them too.
    if (state.input.big_view()) {
        state.input.big_view()->view()->addAction(find_key);
        state.input.big_view()->view()->addAction(with_word);
    }

    // The editor's own entries (undo, cut, copy, paste ...) stay; the
    // action follows them.
    InputEditor* input = state.t1;
    input->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(input, &QWidget::customContextMenuRequested, input,
                     [input, find_key, with_word](const QPoint& position) {
                         QMenu* menu = input->context_menu(position);
                         menu->setObjectName(QStringLiteral("input_menu"));
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         menu->addSeparator();
                         menu->addAction(find_key);
                         menu->addAction(with_word);
                         menu->popup(input->viewport()->mapToGlobal(position));
                     });
}

} // namespace quindle
