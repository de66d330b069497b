#pragma once

// Whether a reset includes the simulated phones and the controller that drives them. Both start
// threads of their own: a test that never uses them leaves them untouched rather than start them
// only to reset them.
enum class Phone { Untouched, Reset };

// Every piece of program state without widgets that a test can change, back to what a fresh
// process holds: the language, the lists of the global data and its notice counts, the answers of
// the device-locked prompts, the process hooks of the platform layer and, unless the phone stays
// untouched, the simulated phones, the jobs they ran and the controller's flags and device in use.
// Tests with widgets call ResetProgramState, which calls this.
void ResetCoreState(Phone phone = Phone::Reset);
