/*
 * Feeds the output's text through the same check, refusal and progress steps as a loaded file.
 */
#include "use_as_input.h"

#include "progress_strip.h"
#include "text_limits.h"
#include "text_view.h"
#include "upload_command.h"

#include <QCoreApplication>

namespace quindle {

void use_output_as_input(ProgramState& state)
{
    const QString text = state.t2->text(); // shared, not copied
    // An empty output must not wipe what is typed in the input.
    if (text.isEmpty())
        return;
    const RefusalWords refusal{QStringLiteral("the output"),
                               QCoreApplication::translate("quindle", "Could not use the output as input"),
                               memory_advice()};
    StepProgress progress(state.progress_strip,
                          QCoreApplication::translate("quindle", "Using the output as input"), text.size());
    // Checks the text before replacing the input, so a refusal leaves the old text there.
    put_into_input(state, text, refusal, progress);
}

} // namespace quindle
