/*
 * Lets the user save one of two text areas to a file through small dialogs that can be open side
 * by side. The choice of area lives in ProgramState, so a click in one dialog is copied to the
 * others through `state.save_dialogs`, while the key check box belongs to its own dialog. Pressing
 * the button runs the file dialog, the write, the remembering of the folder and the confirmation,
 * in that order. The file dialog and the confirmation run event loops of their own, during which
 * widgets may be destroyed, so pointers are tested again after each.
 */
#include "save_dialog.h"

#include "area_text.h"
#include "colours.h"
#include "dark_radio_style.h"
#include "file_folder.h"
#include "fonts.h"
#include "input_area.h"
#include "notice_bar.h"
#include "progress_strip.h"
#include "radio_group_tab.h"
#include "run_command.h"
#include "text_file.h"
#include "text_limits.h"
#include "text_view.h"

#include <QCoreApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>

namespace quindle {

namespace {

constexpr char save_dialog_name[] = "save_dialog";

// The `#` selectors match the object names set in savefile; renaming a widget there silently drops
// its rule here.
constexpr char save_dialog_style[] = R"(
QDialog { background: @dark; }
QLabel, QPushButton#bt1 { background: @dark; color: white; }
QPushButton#bt1 { border: 1px solid #555555; padding: 4px 14px; }
QPushButton#bt1:pressed { background: @raised; }
QRadioButton#save_output { margin: 8px 0 3px 8px; }
QRadioButton#save_input { margin: 0 0 0 8px; }
)";

// Shows the shared choice in every open save dialog; forgets those gone.
void show_savetype(ProgramState& state)
{
    std::erase_if(state.save_dialogs, [](const SaveDialogChoice& open) { return !open.dialog; });
    const bool input = state.savetype == SaveType::Input;
    // A copy: checking a button runs this again.
    const std::vector<SaveDialogChoice> dialogs = state.save_dialogs;
    for (const SaveDialogChoice& open : dialogs) {
        QRadioButton* radio = input ? open.input : open.output;
        // Only the wanted button is set: radio buttons with the same parent exclude each other, so
        // its partner is cleared by Qt.
        if (open.dialog && !radio->isChecked())
            radio->setChecked(true);
    }
}

// The file dialog lives on the heap, as a child of `parent`: if `parent` goes
// away while the dialog runs (the program quits), it takes the dialog with it.
QString ask_save_path(QWidget* parent, const QString& folder)
{
    const QPointer<QFileDialog> dialog = new QFileDialog(parent, QCoreApplication::translate("quindle", "Save file"));
    dialog->setDirectory(folder);
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    // "*" rather than "*.*": on Linux the latter hides names without a dot.
    dialog->setNameFilters({QCoreApplication::translate("quindle", "Text files (*.txt)"), QCoreApplication::translate("quindle", "All files (*)")});
    // Added only to a name typed without a suffix: "notes" becomes "notes.txt", "notes.md" stays.
    dialog->setDefaultSuffix(QStringLiteral("txt"));
    const bool accepted = dialog->exec() == QDialog::Accepted;
    // Null when `parent` was destroyed during exec() and took the dialog along; the caller sees
    // the same empty path as for a cancel.
    if (!dialog)
        return {};
    const QString path = accepted ? dialog->selectedFiles().value(0) : QString();
    delete dialog.data();
    return path;
}

// The "Saved" box, on the heap for the same reason.
void confirm_saved(QWidget* parent)
{
    const QPointer<QMessageBox> box =
        new QMessageBox(QMessageBox::Information, QCoreApplication::translate("quindle", "Saved"),
                        QCoreApplication::translate("quindle", "File saved successfully!"), QMessageBox::Ok, parent);
    box->exec();
    // If the box went with its parent, the pointer is null and the delete does nothing.
    delete box.data();
}

} // namespace

void savefile(ProgramState& state)
{
    auto* top = new QDialog(state.screen);
    top->setObjectName(QLatin1String(save_dialog_name));
    // Closing destroys the dialog and its widgets, so whatever outlives an event loop has to hold
    // it through a guarded pointer.
    top->setAttribute(Qt::WA_DeleteOnClose);
    top->setWindowTitle(QCoreApplication::translate("quindle", "save ask?"));
    top->resize(500, 500);
    top->setStyleSheet(with_colours(QLatin1String(save_dialog_style) + QLatin1String(dark_radio_style)
                                    + QLatin1String(dark_check_box_style)));

    // The widgets below are created without a parent; adding them to this layout makes them
    // children of `top`, which then frees them.
    auto* column = new QVBoxLayout(top);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* question = new QLabel(QCoreApplication::translate("quindle", "What do you want to save?"));
    question->setFont(arial(10));
    column->addWidget(question, 0, Qt::AlignHCenter);

    auto* save_output = new QRadioButton(QCoreApplication::translate("quindle", "Output"));
    save_output->setObjectName(QStringLiteral("save_output"));
    auto* save_input = new QRadioButton(QCoreApplication::translate("quindle", "text pole"));
    save_input->setObjectName(QStringLiteral("save_input"));
    (state.savetype == SaveType::Input ? save_input : save_output)->setChecked(true);
    column->addWidget(save_output, 0, Qt::AlignLeft);
    column->addWidget(save_input, 0, Qt::AlignLeft);
    tab_enters_on_checked({save_output, save_input});

    auto* chk = new QCheckBox(QCoreApplication::translate("quindle", "Add the key to the file?"));
    chk->setObjectName(QStringLiteral("chk"));
    chk->setFont(arial(10));
    column->addWidget(chk, 0, Qt::AlignHCenter);

    auto* bt1 = new QPushButton(QCoreApplication::translate("quindle", "save"));
    bt1->setObjectName(QStringLiteral("bt1"));
    bt1->setFont(arial(10));
    column->addWidget(bt1, 0, Qt::AlignHCenter);
    NoticeBar* bar = add_notice_bar(column);
    column->addStretch(1);
    std::erase_if(state.save_dialogs, [](const SaveDialogChoice& open) { return !open.dialog; });
    state.save_dialogs.push_back({top, save_output, save_input});

    // Makes the slot for one button. It keeps a reference to `state`, which must therefore outlive
    // the dialog.
    auto choose = [&state](SaveType choice) {
        return [&state, choice](bool on) {
            // Two signals stop here: the one from the button being unchecked, and the one
            // show_savetype causes in another dialog, where the choice is already stored. Without
            // the second test the dialogs would keep calling each other.
            if (!on || state.savetype == choice)
                return;
            state.savetype = choice;
            show_savetype(state);
        };
    };
    // Connected after the initial setChecked, so that opening a dialog does not count as a choice.
    QObject::connect(save_output, &QRadioButton::toggled, top, choose(SaveType::Output));
    QObject::connect(save_input, &QRadioButton::toggled, top, choose(SaveType::Input));
    QObject::connect(bt1, &QPushButton::clicked, top,
                     [&state, top, chk, bar] { run_command(bar, "save", [&] { return save(state, top, chk); }); });

    top->show();
}

Outcome save(ProgramState& state, QDialog* top, const QCheckBox* chk)
{
    // Tested before the guard below exists: a refused call must not clear the flag that the
    // running save still holds.
    if (state.save_running)
        return Outcome::NothingDone;
    state.save_running = true;
    // Clears the flag on each way out, including an exception from the write; otherwise no later
    // save could start.
    const auto done = qScopeGuard([&state] { state.save_running = false; });

    const QPointer<QDialog> alive(top);
    const QString path = ask_save_path(top, file_dialog_folder(state));
    // `chk` is a child of `top`, so it may be read only once `alive` has shown that `top` is still
    // there.
    if (path.isEmpty() || !alive)
        return Outcome::NothingDone;

    // An exception from here skips the rest: the folder is not remembered, no confirmation appears
    // and the dialog stays open.
    write_chosen_area(state, chk->isChecked(), path);
    remember_file_folder(state, path);

    confirm_saved(top);
    // The confirmation ran an event loop too, so `top` may have gone since the last test.
    if (alive)
        top->close();
    return Outcome::Done;
}

// Returns nothing, so a failure can reach the caller only as an exception.
void write_chosen_area(const ProgramState& state, bool add_key, const QString& path)
{
    {
        // Read after the file dialog has closed, so the shared choice as it stands now decides,
        // not the one at the button press.
        const bool input = state.savetype == SaveType::Input;
        const QString key = add_key ? state.key_entry->text() : QString();
        StepProgress progress(state.progress_strip,
                              QCoreApplication::translate("quindle", "Saving %1").arg(printable_path(QFileInfo(path).fileName())),
                              input ? state.input.units() : state.t2->text().size());
        // The input area's copy (the view hands out its own string), and
        // the pieces the bytes are made in: never the whole text in bytes.
        check_memory(state.memory,
                     (input ? state.input.text_bytes() : 0) + write_text_file_memory(platform_line_ends),
                     RefusalWords{QStringLiteral("\"%1\"").arg(printable_path(path)),
                             QCoreApplication::translate("quindle", "Could not save %1").arg(printable_path(QFileInfo(path).fileName())),
                             memory_advice()});
        const QString content = input ? state.input.text() : area_text(state.t2);
        // Fetching the text counts as the first fifth of the progress, writing it as the rest.
        progress.reached(0.2);
        write_text_file(path, content, platform_line_ends, key);
        progress.reached(1.0);
    }
}

} // namespace quindle
