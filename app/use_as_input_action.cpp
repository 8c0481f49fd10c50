#include "use_as_input_action.h"

#include "run_command.h"
#include "text_view.h"
#include "use_as_input.h"

#include <QAction>
#include <QCoreApplication>

namespace quindle {

void add_use_as_input_action(ProgramState& state)
{
    auto* use = new QAction(QCoreApplication::translate("quindle", "Use as input"), state.screen);
    use->setObjectName(QStringLiteral("use_as_input"));
    use->setShortcut(Qt::CTRL | Qt::Key_I);
    use->setShortcutContext(Qt::WindowShortcut);
    use->setShortcutVisibleInContextMenu(true);
    state.screen->addAction(use);
    // The output area's menu lists what its view is given, after Copy and
    // Select All.
    state.t2->addAction(use);
    QObject::connect(use, &QAction::triggered, state.screen, [&state] {
        run_command(state.notice_bar, "use as input", [&] { use_output_as_input(state); });
    });
}

} // namespace quindle
