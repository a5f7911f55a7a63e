/*
 * Collects the game's log text, measures it line by line, trims it from the top and puts the
 * result into the on-screen field. writeLog sends an entry to the running game's log or to the
 * static held_ list, which the constructor replays. logText_, lineHeights_ and linesHeight_
 * describe the same lines and have to change together.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

std::vector<std::string> TarrowbyAndroid_StateLog::held_;

TarrowbyAndroid_StateLog::TarrowbyAndroid_StateLog(plat::Container* parent) : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StateLog";
    debugLog = plat::newClip("debugLog");
    debugLog->name = "debugLog";
    debugLog->x = 8;
    debugLog->y = 120;
    if (TarrowbyAndroid_Data::DEBUG_LOG) displayContainer.addChild(debugLog.get());
    // What was written before the log existed comes first, in the order it was written.
    std::vector<std::string> pending;
    // Swapping empties held_ before the replay, so a log built later does not receive the same
    // entries again.
    pending.swap(held_);
    for (const std::string& text : pending) write(text);
}

TarrowbyAndroid_StateLog::~TarrowbyAndroid_StateLog() = default;

plat::TextField* TarrowbyAndroid_StateLog::debugLogText() const {
    return debugLog->childText("debugLogText");
}

// Lays the line out alone in a scratch field given the visible field's format, box and wrapping,
// so the height matches without touching what is shown.
double TarrowbyAndroid_StateLog::lineHeight(const std::string& line) {
    plat::TextField* field = debugLogText();
    measure_.setFormat(field->format());
    measure_.setBox(field->boxWidth(), field->boxHeight());
    measure_.setWordWrap(field->wordWrap());
    measure_.setText(line);
    return measure_.textHeight();
}

void TarrowbyAndroid_StateLog::write(const std::string& text) {
    logText_ += text;
    logText_ += '\n';
    plat::TextField* field = debugLogText();
    if (!field) return;
    // The text always ends on a line feed, so the box lays out one empty line after the last.
    if (emptyLineHeight_ < 0) emptyLineHeight_ = lineHeight("");
    std::size_t start = 0;
    // The bound of size() + 1 gives an empty entry, or the empty part after a trailing feed, its
    // own height: "a\n" adds two heights, matching the two feeds it leaves in logText_.
    while (start < text.size() + 1) {
        std::size_t feed = text.find('\n', start);
        if (feed == std::string::npos) feed = text.size();
        double h = lineHeight(text.substr(start, feed - start));
        lineHeights_.push_back(h);
        linesHeight_ += h;
        start = feed + 1;
    }
    if (linesHeight_ + emptyLineHeight_ > LOG_HEIGHT_MAX && !lineHeights_.empty()) {
        // One line per write: a long entry may leave the text tall until later writes trim it.
        const std::size_t feed = logText_.find('\n');
        logText_.erase(0, feed + 1);
        linesHeight_ -= lineHeights_.front();
        lineHeights_.pop_front();
    }
    field->setText(logText_);
}

void TarrowbyAndroid_StateLog::writeLog(const std::string& text) {
    if (Main::game && Main::game->state_log)
        Main::game->state_log->write(text);
    else
        held_.push_back(text);
}

void TarrowbyAndroid_StateLog::resetHeld() {
    held_.clear();
}

std::vector<std::string> TarrowbyAndroid_StateLog::lines() const {
    std::vector<std::string> out;
    std::size_t start = 0;
    // Each feed ends a line, so the final one adds no empty line: "a\n\n" gives "a" and "".
    while (start < logText_.size()) {
        std::size_t feed = logText_.find('\n', start);
        if (feed == std::string::npos) feed = logText_.size();
        out.push_back(logText_.substr(start, feed - start));
        start = feed + 1;
    }
    return out;
}
