// Where a command's bytes go: the standard output as they come, or a file
// that is replaced only once all of them are written.
#pragma once

#include "safe_write.h"

#include <QByteArrayView>
#include <QString>

namespace quindle::cli {

// Writes all of `bytes` to the standard output. Throws ClosedPipe when its
// reader went away, a Refusal with exit_io for any other failure.
void write_standard_output(QByteArrayView bytes);

// Makes the pieces of `source` the new content of `path` through the safe
// writer, which never writes in place: on any failure the old file stays as
// it was. Returns false when the source ended not whole (it says why);
// throws a Refusal for the file's failures.
bool write_file(const QString& path, ByteSource& source);

} // namespace quindle::cli
