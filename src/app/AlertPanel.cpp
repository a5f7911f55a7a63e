/*
 * Keeps one panel clip in step with the service's current alert and turns pointer and key passes
 * into answers. sync() reads the alert afresh on every call and puts the panel on the stage or
 * takes it off. handle() calls sync() after a release or a key, so the panel follows the answer at
 * once. Between passes only the button under the last press is remembered.
 */
#include "app/AlertPanel.h"

#include <SDL_keycode.h>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/services/DesktopAlertService.h"

namespace app {

namespace {

void setText(plat::TextField* field, const std::string& text) {
    if (field && field->text() != text) field->setText(text);
}

}  // namespace

AlertPanel::AlertPanel(plat::Stage& stage, plat::DesktopAlertService& service)
    : stage_(stage), service_(service), panel_(plat::Library::global().create("alert_panel")) {
    panel_->name = "alert_panel";
    // The backdrop is still, so the game beneath it is composed once while it stays the same.
    if (plat::Clip* backdrop = panel_->childClip("alert_backdrop")) backdrop->dimmer = true;
}

AlertPanel::~AlertPanel() {
    // The panel is owned here, so it has to leave the stage before the clip is destroyed.
    if (panel_ && panel_->parent()) stage_.removeChild(panel_.get());
}

void AlertPanel::sync() {
    const plat::DesktopAlertService::Alert* a = service_.current();
    if (!a) {
        // A press begun on an alert that has since closed must not pair with a release on the next
        // one.
        pressed_.clear();
        if (panel_->parent()) stage_.removeChild(panel_.get());
        return;
    }
    setText(panel_->childText("title"), a->title);
    setText(panel_->childText("message"), a->message);
    if (plat::Clip* yes = panel_->childClip("alert_yes"))
        setText(yes->childText("label"), a->yesLabel);
    if (plat::Clip* no = panel_->childClip("alert_no")) setText(no->childText("label"), a->noLabel);
    // Above every layer the game has, including any it added since.
    if (stage_.getChildIndex(panel_.get()) != stage_.numChildren() - 1)
        stage_.addChild(panel_.get());
}

std::string AlertPanel::buttonAt(double x, double y) const {
    for (const char* name : {"alert_yes", "alert_no"}) {
        plat::Clip* b = panel_->childClip(name);
        if (!b) continue;
        plat::Rect r = b->getBounds();
        if (x >= r.x && x <= r.right() && y >= r.y && y <= r.bottom())
            return name == std::string("alert_yes") ? "yes" : "no";
    }
    return "";
}

bool AlertPanel::handle(const plat::InputEvent& e) {
    if (!service_.current()) return false;
    switch (e.kind) {
        case plat::InputEvent::Move:
            return true;
        case plat::InputEvent::Press:
            pressed_ = buttonAt(e.x, e.y);
            return true;
        case plat::InputEvent::Release: {
            std::string b = buttonAt(e.x, e.y);
            // A press on yes released on no gives two different names and answers nothing. The
            // empty check matters when both fall outside the buttons, since two empty names would
            // match.
            if (!b.empty() && b == pressed_) service_.answer(b == "yes");
            pressed_.clear();
            sync();
            return true;
        }
        case plat::InputEvent::Key:
            if (e.back)
                service_.answer(false);
            else if (e.key == SDLK_RETURN || e.key == SDLK_KP_ENTER)
                service_.answer(true);
            sync();
            // Keys that answer nothing are taken as well, so they do not reach the game while the
            // alert is open.
            return true;
        default:
            return false;
    }
}

}  // namespace app
