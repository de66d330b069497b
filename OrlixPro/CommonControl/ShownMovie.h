#pragma once

class QLabel;
class QMovie;

// Animations that run only while someone can see them. A QMovie keeps decoding frames when its
// label is hidden, and pages are built long before they are shown, so every looping animation of a
// hidden page would cost a frame decode about ten times a second for the life of the program.
namespace ShownMovie {

// Plays movie on label while the label is visible: it starts when the label is first shown (at
// once when it is visible now), pauses while the label is hidden and goes on when it shows again.
void Play(QLabel *label, QMovie *movie);
// Stops movie for good: showing its label again does not restart it. Null is ignored.
void Stop(QMovie *movie);

} // namespace ShownMovie
