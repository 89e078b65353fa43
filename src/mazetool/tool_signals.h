// The signals that may end torvin-maze while it writes a file, met so that no file is left
// half-made or hidden beside the one asked for.
#pragma once

namespace torvin {

// From now on a write past the file-size limit fails with "File too large" instead of ending
// the tool, and Ctrl+C, a termination or a hang-up (a closed console on Windows) removes the
// temporary file of a write in progress before it ends the tool as it would have ended it
// anyway. A signal ignored when the tool starts (under nohup, say) stays ignored.
void meetEndingSignals();

}  // namespace torvin
