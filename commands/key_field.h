// The key field: a one-line editor of the key.
#pragma once

#include <QString>

class QLineEdit;

namespace quindle {

// Puts `key` in place of the field's text as one step of the field's own
// undo history: Ctrl+Z brings the old key back, redo the new one, and what
// is typed afterwards is a step of its own.
void write_key(QLineEdit& field, const QString& key);

} // namespace quindle
