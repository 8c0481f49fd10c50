#include "upload_command.h"

#include "count_words.h"
#include "failure.h"
#include "file_folder.h"
#include "input_area.h"
#include "progress_strip.h"
#include "run_command.h"
#include "text_file.h"
#include "text_limits.h"
#include "text_rows.h"

#include <QCoreApplication>
#include <QAbstractScrollArea>
#include <QDir>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPlainTextEdit>

namespace quindle {

namespace {

// Takes the drag and drop events of file drops, before a text field would
// insert the files' addresses as text; other drops go on to the field.
class FileDropFilter : public QObject {
public:
    FileDropFilter(ProgramState& state, QObject* parent)
        : QObject(parent), state_(state)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop)
            return QObject::eventFilter(watched, event);
        auto* drop = static_cast<QDropEvent*>(event);
        if (!drop->mimeData() || !drop->mimeData()->hasUrls())
            return false;
        // Reading leaves the source alone: never let the source move it.
        const Qt::DropActions offered = drop->possibleActions();
        if (offered & Qt::CopyAction)
            drop->setDropAction(Qt::CopyAction);
        else if (offered & Qt::LinkAction)
            drop->setDropAction(Qt::LinkAction);
        else {
            drop->ignore();
            return true;
        }
        drop->accept();
        if (type == QEvent::Drop) {
            const QList<QUrl> urls = drop->mimeData()->urls();
            run_command(state_.notice_bar, "upload", [&] { load_dropped(state_, urls); });
        }
        return true;
    }

private:
    ProgramState& state_;
};

} // namespace

Outcome uploadfiles(ProgramState& state)
{
    const QString path = QFileDialog::getOpenFileName(
        state.screen, QCoreApplication::translate("quindle", "Select file"), file_dialog_folder(state),
        // A text saved under another name (letter.secret) is still a text.
        QCoreApplication::translate("quindle", "Text files (*.txt)") + QStringLiteral(";;")
            + QCoreApplication::translate("quindle", "All files (*)"));
    if (path.isEmpty())
        return Outcome::NothingDone;
    load_into_input(state, path);
    return Outcome::Done;
}

void load_into_input(ProgramState& state, const QString& path)
{
    const RefusalWords refusal{
        QStringLiteral("\"%1\"").arg(printable_path(path)),
        QCoreApplication::translate("quindle", "Could not load %1").arg(printable_path(QFileInfo(path).fileName())),
        memory_advice(QCoreApplication::translate("quindle", "load a smaller file"))};
    {
        // About one UTF-16 unit a byte.
        const qint64 bytes = QFileInfo(path).size();
        StepProgress progress(state.progress_strip,
                              QCoreApplication::translate("quindle", "Loading %1").arg(printable_path(QFileInfo(path).fileName())),
                              qsizetype(bytes));
        // A file too big is refused before it is read, and its text before
        // the input area is emptied.
        const QString text = read_text_file(
            path, [&](qint64 size) { check_file_size(state.memory, size, refusal); });
        progress.reached(0.5);
        put_into_input(state, text, refusal, progress);
    }
    remember_file_folder(state, path);
}

void put_into_input(ProgramState& state, const QString& text, const RefusalWords& refusal,
                    StepProgress& progress)
{
    const TextShape shape = shape_of(text);
    state.input.check_takes(shape, refusal);
    progress.reached(0.6);
    // A script that changes shape makes a text slow to wrap for its size.
    progress.expect(wrap_cost(text));
    state.input.set_text(text, shape);
    progress.reached(1.0);
}

void load_dropped(ProgramState& state, const QList<QUrl>& urls)
{
    if (urls.size() > 1) {
        throw Failure(QStringLiteral("%1 files dropped: only one at a time").arg(urls.size()),
                      QCoreApplication::translate("quindle", "%1 files were dropped, and the input area takes one. Drop a "
                                     "single text file.", nullptr, int(urls.size()))
                          .arg(exact_count(urls.size())));
    }
    const QUrl url = urls.value(0);
    const QString name = printable_path(url.fileName().isEmpty() ? url.host() : url.fileName());
    if (!url.isLocalFile()) {
        // The address itself may hold a password or a token: only its kind.
        throw Failure(QStringLiteral("a dropped %1 address is not a file on this computer")
                          .arg(url.scheme().isEmpty() ? QStringLiteral("relative") : url.scheme()),
                      QCoreApplication::translate("quindle", "%1 is not a file on this computer. Save it to a folder "
                                     "first, then drop the saved file.")
                          .arg(name.isEmpty() ? QCoreApplication::translate("quindle", "What was dropped") : name));
    }
    const QString path = url.toLocalFile();
    if (QFileInfo(path).isDir()) {
        throw Failure(QStringLiteral("\"%1\": a dropped folder").arg(printable_path(QDir::cleanPath(path))),
                      QCoreApplication::translate("quindle", "%1 is a folder. Drop a single text file from it.")
                          .arg(printable_path(QDir(path).dirName())));
    }
    load_into_input(state, path);
}

void accept_file_drops(ProgramState& state)
{
    auto* filter = new FileDropFilter(state, state.screen);
    state.screen->setAcceptDrops(true);
    state.screen->installEventFilter(filter);
    // Text fields take drops themselves, in their viewport where they scroll.
    for (QWidget* widget : state.screen->findChildren<QWidget*>()) {
        if (widget->acceptDrops())
            widget->installEventFilter(filter);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget))
            area->viewport()->installEventFilter(filter);
    }
}

} // namespace quindle
