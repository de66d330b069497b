/*
 * Keeps the queued answers and the record of shown dialogs in one function-local static shared by
 * every ModalScript call. Answers come out in the order they were pushed, and Reset empties both
 * lists.
 */
#include "ModalScript.h"

namespace {

struct ScriptState
{
    QList<int> answers;
    QList<ModalScript::Shown> shown;
};

ScriptState &State()
{
    // Built on the first call, as any function-local static is, and kept until the program ends.
    static ScriptState state;
    return state;
}

} // namespace

void ModalScript::PushAnswer(int answer)
{
    State().answers.append(answer);
}

bool ModalScript::HasAnswer()
{
    return !State().answers.isEmpty();
}

bool ModalScript::TakeAnswer(int *answer)
{
    if (State().answers.isEmpty()) {
        return false;
    }
    *answer = State().answers.takeFirst();
    return true;
}

void ModalScript::RecordShown(const Shown &shown)
{
    State().shown.append(shown);
}

QList<ModalScript::Shown> ModalScript::ShownDialogs()
{
    return State().shown;
}

void ModalScript::Reset()
{
    State().answers.clear();
    State().shown.clear();
}
