#include "cipher_commands.h"

#include "area_text.h"
#include "cipher.h"
#include "error_box.h"
#include "input_area.h"
#include "progress_strip.h"
#include "run_command.h"
#include "text_limits.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace quindle {

namespace {

Outcome shift_input_into_output(ProgramState& state, cipher::Direction direction,
                             const QString& missing_key_message, const QString& command_words)
{
    const QString key_text = state.key_entry->text();
    if (key_text.isEmpty()) {
        show_error_box(state.screen, missing_key_message);
        return Outcome::NothingDone;
    }
    // Only line breaks or spaces are text too; the document knows without a copy.
    if (state.input.is_empty()) {
        show_error_box(state.screen, QCoreApplication::translate("quindle", "write something first"));
        return Outcome::NothingDone;
    }
    // Throws before anything changes when the key holds no digit.
    const std::vector<int> key_digits = cipher::parse_key_digits(key_text);
    {
        StepProgress progress(state.progress_strip, direction == cipher::Direction::Forward ? QCoreApplication::translate("quindle", "Encoding")
                                                                       : QCoreApplication::translate("quindle", "Decoding"),
                              state.input.units());
        const RefusalWords refusal{QString(), QCoreApplication::translate("quindle", "%1 did nothing").arg(command_words),
                              memory_advice(QCoreApplication::translate("quindle", "use a shorter text"))};
        const qint64 result_bytes = 2 * qint64(state.input.units());
        // The old output goes before the result is made (below), so that the
        // two are never held at once: its memory serves the result.
        const qint64 old_output_bytes = text_bytes_given_back(state.t2);
        // The input's copy, then the result beside it, before the copy is taken.
        check_memory(state.memory,
                     state.input.text_bytes() + std::max<qint64>(0, result_bytes - old_output_bytes), refusal);
        QString text = state.input.text();
        // The cipher moves letters only, never a line break: the result has
        // the input's shape, known without a scan while the read-only view
        // holds the input.
        const std::optional<TextShape> known_shape = state.input.known_shape();
        const TextShape shape = known_shape ? *known_shape : shape_of(text);
        // It must fit the output area while the result itself is held beside it.
        check_area_takes(state.memory, state.t2, shape, result_bytes, refusal);
        progress.reached(0.2);
        // Every refusal is behind: the key has its digits and the memory is
        // there. Should memory still run short while the result is made, the
        // output shows nothing, not an old text, and the notice says why.
        QString old_output = area_text(state.t2);
        set_area_text(state.t2, QString());
        // Written over the old output's memory where it has the size.
        const QString result = cipher::shift_by_key(text, key_digits, direction, std::move(old_output));
        progress.reached(0.5);
        // The input's copy is not needed while the output area fills; for a
        // big text that is the memory of a whole second copy.
        text = QString();
        set_area_text(state.t2, result);
        progress.reached(1.0);
    }
    return Outcome::Done;
}

} // namespace

Outcome encode(ProgramState& state)
{
    return shift_input_into_output(state, cipher::Direction::Forward,
                            QCoreApplication::translate("quindle", "generate a key first"), QCoreApplication::translate("quindle", "Encode"));
}

Outcome decode(ProgramState& state)
{
    return shift_input_into_output(state, cipher::Direction::Backward,
                            QCoreApplication::translate("quindle", "type a key first. don't mess it up"),
                            QCoreApplication::translate("quindle", "Decode"));
}

} // namespace quindle
