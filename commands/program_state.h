// The state every command reads and writes: the main window's widgets and the
// two choices. Created once at start-up and alive until the program ends.
#pragma once

#include "input_editor.h"
#include "key_generator.h"

#include <QString>

class QLineEdit;
class QWidget;

namespace quindle {

class BigInput;
class TextView;

// Which area a save writes.
enum class SaveType { Output, Input };

struct ProgramState {
    QWidget* screen = nullptr;
    QLineEdit* key_entry = nullptr;
    InputEditor* t1 = nullptr; // input area
    BigInput* big_input = nullptr; // shown instead of t1 for a text too big to edit
    TextView* t2 = nullptr; // output area, read-only
    cipher::KeyMode mode = cipher::KeyMode::Single;
    SaveType savetype = SaveType::Output;
    QString file_folder; // of the last file loaded or saved; empty at first
};

} // namespace quindle
