# Reads ThreadSanitizer report files and prints the reports that concern our own code: every report
# other than a data race, and each data race where one of the accesses was made by code of our programs or by
# QtTest, which runs only for our tests (a worker that logs through it while the test thread moves
# on). Code inlined from Qt's headers counts for the frame that called it. An access made inside
# Qt's other libraries, which are not built with ThreadSanitizer, cannot be ordered by it and is
# only counted; so is a race with memory that Qt has just allocated inside itself (a queued signal's
# arguments), which reaches our code only through Qt's event queue. Likewise a free inside Qt of
# implicitly shared data (a QString's text) against an atomic step of that data's reference count:
# Qt frees it only once its count has dropped to zero, an ordering made inside Qt and so invisible
# here. Ends with a line "<ours> <qt-only>".
function flush() {
    if (!inReport) {
        return
    }
    if (ours && !qtAllocation && !qtSharedDataFree()) {
        printf "%s", block
        ++ourCount
    } else {
        ++qtCount
    }
    inReport = 0
}

function qtSharedDataFree() {
    return block ~ /\n  Write of size [0-9]+ [^\n]*\n    #0 free [^\n]*\n    #1 [^\n]*\(libQt5(Core|Gui|Widgets|Network|Xml)\.so/ \
        && block ~ /\n  (Previous )?atomic (read|write) / && block ~ /QtPrivate::RefCount::(ref|deref)\(\)/
}

/^WARNING: ThreadSanitizer:/ {
    flush()
    inReport = 1
    block = ""
    # For a data race, each access stack decides; any other kind of report counts as ours.
    dataRace = ($0 ~ /data race/)
    ours = !dataRace
    qtAllocation = 0
    looking = 0
    sawFrame = 0
    allocating = 0
}

inReport {
    block = block $0 "\n"
}

# An access whose frames are all inlined Qt header code is counted as ours.
inReport && /^  [A-Z]/ {
    if (looking && sawFrame) {
        ours = 1
    }
    looking = dataRace && $0 ~ /^  (Read|Write|Atomic|Previous) /
    sawFrame = 0
    allocating = 0
    next
}

inReport && looking && /^    #[0-9]+ / {
    sawFrame = 1
    n = split($0, parts, "(")
    module = parts[n]
    sub(/\+0x.*$/, "", module)
    if (module ~ /^libtsan/ || $0 ~ /\/include\/[^ ]*\/qt5\//) {
        if ($0 ~ /^    #0 (operator new|malloc|calloc)\(/) {
            allocating = 1
        }
        next
    }
    looking = 0
    if (module !~ /\.so/ || module ~ /^libQt5Test\.so/) {
        ours = 1
    } else if (allocating) {
        qtAllocation = 1
    }
}

/^SUMMARY: ThreadSanitizer/ {
    if (looking && sawFrame) {
        ours = 1
    }
    flush()
}

END {
    flush()
    printf "%d %d\n", ourCount, qtCount
}
