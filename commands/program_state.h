// The state every command reads and writes: the main window's widgets, the
// open save dialogs and the two choices. Created once at start-up and alive
// until the program ends.
#pragma once

#include "input_area.h"
#include "input_editor.h"
#include "key_generator.h"
#include "text_limits.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <vector>

class QLineEdit;
class QRadioButton;
class QWidget;

namespace quindle {

class NoticeBar;
class ProgressStrip;
class TextView;

// Which area a save writes.
enum class SaveType { Output, Input };

// An open save dialog and its two radio buttons, which show the shared save
// choice. The buttons live as long as the dialog.
struct SaveDialogChoice {
    QPointer<QDialog> dialog; // null once the dialog is gone
    QRadioButton* output = nullptr;
    QRadioButton* input = nullptr;
};

struct ProgramState {
    MemoryBudget memory; // what the refusals count on
    QWidget* screen = nullptr;
    QLineEdit* key_entry = nullptr;
    InputEditor* t1 = nullptr; // input area's editor, the one input.editor() holds
    InputArea input{memory}; // the editor, the read-only view for a big text, and what they hold
    TextView* t2 = nullptr; // output area, read-only
    NoticeBar* notice_bar = nullptr; // the main window's, under its top strip
    ProgressStrip* progress_strip = nullptr; // the main window's
    std::vector<SaveDialogChoice> save_dialogs;
    // While a save runs. Its file dialog and "Saved" box run event loops of
    // their own, and a screen reader's press actions reach buttons that
    // modality blocks for the mouse: a second save started there would close
    // and delete the save dialog under the first one.
    bool save_running = false;
    cipher::KeyMode mode = cipher::KeyMode::Single;
    SaveType savetype = SaveType::Output;
    QString file_folder; // of the last file loaded or saved; empty at first
};

} // namespace quindle
