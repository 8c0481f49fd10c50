/*
 * Tries candidate folders in turn, starting with the one the last recorded path left in the state.
 */
#include "file_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace quindle {

QString file_dialog_folder(const ProgramState& state)
{
    // Checked at every call, because the folder can vanish while the program runs.
    if (!state.file_folder.isEmpty() && QFileInfo(state.file_folder).isDir())
        return state.file_folder;
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

void remember_file_folder(ProgramState& state, const QString& path)
{
    state.file_folder = QFileInfo(path).absolutePath();
}

} // namespace quindle
