#include "platform/services/DesktopAlertService.h"

#include <SDL.h>

namespace plat {

namespace {
constexpr const char* kService = "alert";
constexpr int kNo = 0;
constexpr int kYes = 1;
}  // namespace

bool DesktopAlertService::isAvailable() {
    calls_.record(kService, "isAvailable");
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void DesktopAlertService::show(const std::string& title, const std::string& message,
                               const std::string& yesLabel, const std::string& noLabel,
                               Answer answer) {
    calls_.record(kService, "show", {title, message, yesLabel, noLabel});
    bool yes = false;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) {
        // Return picks yes and Escape picks no, as on a device's dialog.
        const SDL_MessageBoxButtonData buttons[] = {
            {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, noLabel.c_str()},
            {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, yesLabel.c_str()},
        };
        SDL_MessageBoxData data{};
        data.flags = SDL_MESSAGEBOX_INFORMATION;
        data.window = parent_;
        data.title = title.c_str();
        data.message = message.c_str();
        data.numbuttons = 2;
        data.buttons = buttons;
        int chosen = -1;
        // A box that fails to open, or is closed without a choice, counts as no.
        yes = SDL_ShowMessageBox(&data, &chosen) == 0 && chosen == kYes;
    }
    if (answer) events_.post([answer = std::move(answer), yes] { answer(yes); });
}

}  // namespace plat
