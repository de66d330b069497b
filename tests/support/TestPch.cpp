// Compiled only so that the widget test programs' shared precompiled header has a target to build it.
