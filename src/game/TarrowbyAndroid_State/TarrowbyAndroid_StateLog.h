#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/StateBase.h"
#include "platform/display/Clip.h"
#include "platform/display/TextField.h"

// The diagnostic log on the top layer: every line the game writes is kept (the oldest dropped
// once the text stands taller than 400 units) and shown only while DEBUG_LOG is on.
class TarrowbyAndroid_StateLog : public StateBase {
  public:
    static constexpr double LOG_HEIGHT_MAX = 400;

    explicit TarrowbyAndroid_StateLog(plat::Container* parent);
    ~TarrowbyAndroid_StateLog() override;
    const char* className() const override { return "TarrowbyAndroid_StateLog"; }

    // Appends one entry and a line feed, then drops the oldest line if the text grew too tall.
    void write(const std::string& text);
    // The entry point for the whole game: writes to the game's log, or holds the text until
    // the log exists (lines written during start-up come before the screens are built).
    static void writeLog(const std::string& text);
    // Forgets lines held for a log that never came (a new launch in the same process).
    static void resetHeld();

    // The kept lines, oldest first (an entry holding line feeds gives several).
    std::vector<std::string> lines() const;
    const std::string& logText() const { return logText_; }
    // The box's text field; it is laid out whether or not the box is shown.
    plat::TextField* debugLogText() const;

    std::unique_ptr<plat::Clip> debugLog;

  private:
    // Height of one line of text as the box lays it out (wrapped lines stand taller).
    double lineHeight(const std::string& line);
    std::string logText_;
    // Heights of the kept lines, oldest first, so a write measures only its own line instead
    // of laying out the whole text again.
    std::deque<double> lineHeights_;
    double linesHeight_ = 0;
    double emptyLineHeight_ = -1;
    plat::TextField measure_;
    static std::vector<std::string> held_;
};
