/*
 * Holds fixed scripts of moves and finds one by task class. movesFor asks here only when its own
 * table of coded players has no entry, and wraps the text it gets in a Recorded, which splits it
 * into lines and plays them through the Driver. Nothing in a script looks at the stage, so its
 * positions and tick counts hold only as long as the task's layout and timing stay as they were
 * when it was recorded. A change to either means changing the script with it.
 */
#include "TaskRecordings.h"

#include <cstring>

namespace player {

namespace {

// One task and its script, one move to a line. The verbs Recorded understands are frames with a
// tick count, tap, down, up and move with x and y, and repeat with a count followed by another
// line. For example, "repeat 8 tap 220 865" taps that point eight times and asks for no frames in
// between. Empty lines are dropped when the script is loaded, while an unknown verb throws only
// when its line is reached, so a typing slip near the end shows up late in a visit.
struct Recording {
    // The full class name as the board's slot gives it, game prefix included, so tasks of the same
    // kind in two games need an entry each. An entry for a class that movesFor already has in its
    // table would not be used, because that table is asked first.
    const char* taskClass;
    // A step runs up to and including the next frames line. The Cinema2 TaskClickHold script thus
    // takes six steps: 1 tick; down and 40; up and 1; 45; down and 80; then the last up, after
    // which Recorded adds 1 tick of its own. OfficePlayer::visit looks for the warning and the
    // cleared mark only between steps, so the 80-tick hold runs whole before either is noticed.
    // Each visit starts a new Recorded, so a task closed early is played again from its first
    // line.
    const char* lines;
};

// Tasks that draw nothing at random play the same way every time: their moves are kept as the
// automation lines a player's hand made, from the task's opening tick on.
const Recording kRecordings[] = {
    {"TarrowbyAndroid_CS_TaskColoring",
     R"(frames 1
tap 185 690
frames 1
tap 420 440
frames 1
tap 95 780
frames 1
tap 98 782
frames 1
tap 420 440
frames 1
tap 185 690
frames 1
tap 188 692
frames 1
tap 420 540
frames 1
tap 95 690
frames 1
tap 98 692
frames 1
tap 420 620
frames 1
tap 185 780
frames 1
tap 188 782
frames 1
tap 420 720)"},
    {"TarrowbyAndroid_CS_TaskPlacingRepeat",
     R"(frames 1
down 95 480
move 95 600
move 90 720
up 90 720
frames 1
down 95 480
move 200 600
move 390 720
up 390 720
frames 1
down 230 480
move 230 600
move 240 720
up 240 720
frames 1
down 230 480
move 400 600
move 540 720
up 540 720
frames 1
frames 8
down 550 500
move 300 600
move 90 720
up 90 720
frames 1
down 550 500
move 400 600
move 240 720
up 240 720
frames 1
down 450 500
move 420 600
move 390 720
up 390 720
frames 1
down 350 500
move 450 600
move 540 720
up 540 720)"},
    {"TarrowbyAndroid_Cinema2_TaskClickHold",
     R"(frames 1
down 160 828
frames 40
up 160 828
frames 1
frames 45
down 160 828
frames 80
up 160 828)"},
    {"TarrowbyAndroid_Cinema2_TaskClickRepeat",
     R"(tap 140 660
tap 495 690
tap 320 850
frames 7
tap 140 660
tap 495 690
tap 320 850
frames 7
tap 140 660
tap 495 690
tap 320 850
frames 7
tap 140 660
tap 495 690
tap 320 850
frames 7
tap 140 660
tap 495 690
tap 320 850
frames 8
tap 140 660
tap 495 690
tap 320 850
frames 12
tap 320 850)"},
    {"TarrowbyAndroid_Cinema2_TaskClickTime",
     R"(frames 12
tap 320 600
frames 14
frames 6
tap 320 600
frames 14
frames 8
tap 320 600
frames 14
frames 6
tap 320 600
frames 14
frames 10
tap 320 600)"},
    {"TarrowbyAndroid_Cinema2_TaskDifference",
     R"(tap 200 774
tap 520 782
tap 160 872
tap 80 822
tap 380 880)"},
    {"TarrowbyAndroid_Cinema2_TaskMatchAction",
     R"(frames 1
tap 510 450
frames 1
tap 380 740
frames 1
tap 510 585
frames 1
repeat 8 tap 220 865
frames 1
tap 510 720
frames 1
tap 90 555
frames 1
tap 186 555
frames 1
tap 282 555
frames 1
tap 378 555
frames 1
tap 90 675
frames 1
tap 186 675
frames 1
tap 282 675
frames 1
tap 378 675)"},
    {"TarrowbyAndroid_ICE_TaskClickHold",
     R"(frames 1
down 250 812
frames 22
up 250 812
frames 68
down 250 812
frames 58
up 250 812
frames 66
down 250 812
frames 20
up 250 812)"},
    {"TarrowbyAndroid_ICE_TaskDecorationStepOrder",
     R"(frames 1
move 520 800
down 520 800
move 400 760
move 300 680
up 300 680
frames 77
move 520 800
down 520 800
move 400 760
move 300 680
up 300 680
frames 46
move 520 800
down 520 800
move 400 760
move 300 680
up 300 680)"},
    {"TarrowbyAndroid_ICE_TaskLips",
     R"(frames 1
down 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
up 210 510)"},
    {"TarrowbyAndroid_VDay2014_TaskClickRepeatBar",
     R"(tap 60 900
repeat 20 tap 320 680)"},
    {"TarrowbyAndroid_VDay2014_TaskLips",
     R"(frames 1
down 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
move 410 610
move 210 510
up 210 510)"},
    {"TarrowbyAndroid_VDay2014_TaskPlacing",
     R"(frames 1
move 480 485
down 480 485
move 330 700
move 330 740
up 330 740
frames 1
move 570 540
down 570 540
move 330 700
move 330 740
up 330 740
frames 1
move 190 540
down 190 540
move 330 700
move 330 740
up 330 740
frames 1
move 75 545
down 75 545
move 330 700
move 330 740
up 330 740
frames 1
move 75 730
down 75 730
move 330 700
move 330 740
up 330 740
frames 1
move 170 710
down 170 710
move 330 700
move 330 740
up 330 740
frames 1
move 470 675
down 470 675
move 330 700
move 330 740
up 330 740
frames 1
move 555 750
down 555 750
move 330 700
move 330 740
up 330 740)"},
    {"TarrowbyAndroid_VDay2015_TaskClickRepeat",
     R"(repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 9
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
repeat 14 tap 320 700
frames 8
tap 320 700)"},
    {"TarrowbyAndroid_VDay2015_TaskClickTrace",
     R"(frames 1
down 320 520
move 320 508
move 320 448
frames 14
up 320 448
frames 1
down 391 549
move 399 541
move 442 498
frames 14
up 442 498
frames 1
down 420 620
move 432 620
move 492 620
frames 14
up 492 620
frames 1
down 391 691
move 399 699
move 442 742
frames 14
up 442 742
frames 1
down 320 720
move 320 732
move 320 792
frames 14
up 320 792
frames 1
down 249 691
move 241 699
move 198 742
frames 14
up 198 742
frames 1
down 220 620
move 208 620
move 148 620
frames 14
up 148 620
frames 1
down 249 549
move 241 541
move 198 498
frames 14
up 198 498)"},
    {"TarrowbyAndroid_VDay2015_TaskDecorationStepOrder",
     R"(frames 1
move 520 820
down 520 820
move 400 800
move 250 770
up 250 770
frames 15
move 520 820
down 520 820
move 400 800
move 250 690
up 250 690
frames 19
move 520 820
down 520 820
move 400 800
move 250 670
up 250 670
frames 15
move 520 820
down 520 820
move 400 800
move 250 660
up 250 660
frames 16
move 520 820
down 520 820
move 400 800
move 250 670
up 250 670
frames 17
move 520 820
down 520 820
move 400 800
move 250 600
up 250 600)"},
    {"TarrowbyAndroid_VDay2015_TaskMatchAction",
     R"(frames 1
tap 510 450
frames 1
tap 230 600
frames 1
tap 510 585
frames 1
tap 150 566
frames 1
tap 310 566
frames 1
tap 510 720
frames 1
tap 77 800
frames 1
tap 115 786
frames 1
tap 153 786
frames 1
tap 191 800
frames 1
tap 273 800
frames 1
tap 311 786
frames 1
tap 349 786
frames 1
tap 387 800)"},
    {"TarrowbyAndroid_VDay2015_TaskMaze",
     R"(frames 1
move 149 551
down 149 551
move 219 551
up 219 551
frames 5
frames 4
move 233 551
down 233 551
move 233 621
up 233 621
frames 5
frames 4
move 233 635
down 233 635
move 303 635
up 303 635
frames 5
frames 4
move 317 635
down 317 635
move 317 705
up 317 705
frames 5
frames 4
frames 5
move 317 767
down 317 767
move 387 767
up 387 767
frames 5
frames 4
frames 5
move 449 767
down 449 767
move 449 697
up 449 697
frames 5
frames 5
frames 4
move 449 635
down 449 635
move 519 635
up 519 635
frames 4
move 485 635
down 485 635
move 485 565
up 485 565
frames 5
frames 4
frames 5
frames 4
move 485 467
down 485 467
move 415 467
up 415 467)"},
};

}  // namespace

// The result points at static text that the caller must not free; it stays valid for the whole
// run, and Recorded copies the lines out of it anyway.
const char* recordingFor(const std::string& taskClass) {
    // Compares characters, not addresses, and must match the whole name, case included. The first
    // match wins, so a second entry for the same class would have no effect.
    for (const Recording& r : kRecordings)
        if (taskClass == r.taskClass) return r.lines;
    // movesFor passes this on as a null TaskPlay: missingTasks then lists the class, bankTasks
    // skips its slot and visit throws.
    return nullptr;
}

}  // namespace player
