#include "upload_command.h"

#include "area_text.h"
#include "run_command.h"
#include "text_file.h"

#include <QFileDialog>
#include <QPlainTextEdit>

namespace quindle {

void uploadfiles(ProgramState& state)
{
    const QString path = QFileDialog::getOpenFileName(
        state.screen, QStringLiteral("Select file"), QString(), QStringLiteral("text files (*.txt)"));
    if (path.isEmpty())
        nothing_done();
    else
        load_into_input(state, path);
}

void load_into_input(ProgramState& state, const QString& path)
{
    with_busy_cursor([&] { set_area_text(state.t1, read_text_file(path)); });
}

} // namespace quindle
