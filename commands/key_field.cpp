#include "key_field.h"

#include <QLineEdit>

namespace quindle {

namespace {

// QLineEdit ends an undo step where the caret moves, and where a clear()
// leaves the text empty; it has no other public way to end one.
void end_undo_step(QLineEdit& field)
{
    if (field.text().isEmpty()) {
        field.clear();
        return;
    }
    const int caret = field.cursorPosition();
    field.home(false);
    field.end(false);
    field.setCursorPosition(caret);
}

} // namespace

void write_key(QLineEdit& field, const QString& key)
{
    // setText() would empty the undo history. Removing the selection and
    // inserting are one step of it, as a paste is.
    end_undo_step(field);
    field.selectAll();
    field.insert(key);
    end_undo_step(field);
}

} // namespace quindle
