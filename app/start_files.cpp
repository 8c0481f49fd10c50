/*
 * Loads the first named file through run_command and judges the outcome by the notice bar's count
 * of notices shown, as the load hands no result back here.
 */
#include "start_files.h"

#include "notice_bar.h"
#include "run_command.h"
#include "start_arguments.h"
#include "text_file.h"
#include "upload_command.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace quindle {

void load_start_files(ProgramState& state, const QStringList& files)
{
    if (files.isEmpty())
        return;
    const QString path = start_file_path(files.first());
    // Must be read before the load: with 3 here, 3 afterwards counts as loaded, while 4 keeps the
    // message about the remaining files from being shown.
    const int notices_before = state.notice_bar->shown_count();
    run_command(state.notice_bar, "upload", [&] { load_into_input(state, path); });
    // A failed load has told why; a loaded one tells of the files left.
    if (files.size() > 1 && state.notice_bar->shown_count() == notices_before) {
        state.notice_bar->show_notice(
            NoticeKind::Information,
            QCoreApplication::translate("quindle", "Loaded %1. The other files named with it were left: the "
                                                   "input area holds one text at a time.")
                .arg(printable_path(QFileInfo(path).fileName())));
    }
}

} // namespace quindle
