/*
 * Turns the words of a script command into a call on a recording service. One table holds each
 * event's name, usage text, argument limits and action; inject checks and dispatches through it
 * and help prints it, so a new row serves both. Each action reaches its service by a downcast and
 * reports an error when another implementation is in place. Results travel as text, where an empty
 * string means success.
 */
#include "platform/services/ServiceEvents.h"

#include <cstddef>
#include <functional>

#include "platform/services/RecordingAdvertService.h"
#include "platform/services/RecordingAlertService.h"
#include "platform/services/RecordingAppLookupService.h"
#include "platform/services/RecordingDeviceInfoService.h"
#include "platform/services/RecordingSecondAdvertService.h"
#include "platform/services/Services.h"

namespace plat {

namespace {

using Args = std::vector<std::string>;

// One row of the table. apply may index the first minArgs words unchecked, because inject tests
// the count beforehand. Its error text leaves out the event's name, which inject puts in front.
struct Event {
    const char* name;
    const char* usage;  // the arguments, as --help shows them
    const char* what;
    std::size_t minArgs;
    std::size_t maxArgs;  // kRest: the last argument takes every remaining word
    std::function<std::string(const Services&, const Args&)> apply;
};

// Converting -1 gives the largest size_t; inject skips the upper limit for a row that carries it.
constexpr std::size_t kRest = static_cast<std::size_t>(-1);
constexpr const char* kNotRecording = "service events need the recording services (headless run)";

// Puts single spaces between the words from index from onward: "banner", "top", "row" from 1 gives
// "top row". An index at or past the end gives an empty string.
std::string joined(const Args& args, std::size_t from) {
    std::string out;
    for (std::size_t i = from; i < args.size(); ++i) out += (out.empty() ? "" : " ") + args[i];
    return out;
}

// Reads a two-valued word such as yes/no; false when the word is neither.
bool flag(const std::string& word, const char* on, const char* off, bool& out) {
    // out is written only on a match, so a wrong word leaves the caller's value alone.
    if (word == on)
        out = true;
    else if (word == off)
        out = false;
    else
        return false;
    return true;
}

// Null when the service is of another type or not set at all, since dynamic_cast passes a null
// pointer through.
template <typename T, typename Base>
T* recording(const std::unique_ptr<Base>& service) {
    return dynamic_cast<T*>(service.get());
}

const std::vector<Event>& events() {
    // Built on the first call and kept for the rest of the run; help prints the rows in this
    // order.
    static const std::vector<Event> table = {
        {"advert-received", "<interstitial|banner> [description]",
         "first network report (an interstitial: ready)", 1, kRest,
         [](const Services& s, const Args& a) -> std::string {
             auto* ad = recording<RecordingAdvertService>(s.advert);
             if (!ad) return kNotRecording;
             bool interstitial = false;
             if (!flag(a[0], "interstitial", "banner", interstitial))
                 return "wants interstitial or banner, got '" + a[0] + "'";
             std::string description = joined(a, 1);
             if (description.empty())
                 description = interstitial ? "interstitial received" : "banner received";
             // This only queues the report, so an interstitial is not ready yet when the command
             // returns.
             ad->receive(interstitial, description);
             return "";
         }},
        {"advert-supported", "<yes|no>", "whether the first network is supported", 1, 1,
         [](const Services& s, const Args& a) -> std::string {
             auto* ad = recording<RecordingAdvertService>(s.advert);
             if (!ad) return kNotRecording;
             bool yes = false;
             if (!flag(a[0], "yes", "no", yes)) return "wants yes or no, got '" + a[0] + "'";
             ad->setSupported(yes);
             return "";
         }},
        {"second-cached", "[description]", "second network report: one cached", 0, kRest,
         [](const Services& s, const Args& a) -> std::string {
             auto* ad = recording<RecordingSecondAdvertService>(s.secondAdvert);
             if (!ad) return kNotRecording;
             std::string description = joined(a, 0);
             ad->cached(description.empty() ? "interstitial cached" : description);
             return "";
         }},
        {"device-info", "", "answer the pending device read now", 0, 0,
         [](const Services& s, const Args&) -> std::string {
             auto* info = recording<RecordingDeviceInfoService>(s.deviceInfo);
             if (!info) return kNotRecording;
             // A successful answer is queued as well; listeners get the properties at the next
             // delivery.
             return info->answer() ? "" : "no device-information read is pending";
         }},
        {"device-info-auto", "<on|off>", "reads answer on the next tick (default on)", 1, 1,
         [](const Services& s, const Args& a) -> std::string {
             auto* info = recording<RecordingDeviceInfoService>(s.deviceInfo);
             if (!info) return kNotRecording;
             bool on = false;
             if (!flag(a[0], "on", "off", on)) return "wants on or off, got '" + a[0] + "'";
             // readProperties looks at this setting when it is called, so turning it off does not
             // hold back an automatic answer already queued.
             info->setAutoAnswer(on);
             return "";
         }},
        {"alert-answer", "<yes|no>", "answer the newest open alert", 1, 1,
         [](const Services& s, const Args& a) -> std::string {
             auto* alert = recording<RecordingAlertService>(s.alert);
             if (!alert) return kNotRecording;
             bool yes = false;
             if (!flag(a[0], "yes", "no", yes)) return "wants yes or no, got '" + a[0] + "'";
             return alert->answer(yes) ? "" : "no alert is open";
         }},
        {"alert-available", "<yes|no>", "whether an alert can show (default yes)", 1, 1,
         [](const Services& s, const Args& a) -> std::string {
             auto* alert = recording<RecordingAlertService>(s.alert);
             if (!alert) return kNotRecording;
             bool yes = false;
             if (!flag(a[0], "yes", "no", yes)) return "wants yes or no, got '" + a[0] + "'";
             // Alerts already open stay open and still wait for alert-answer; the setting decides
             // only what happens to later ones.
             alert->setAvailable(yes);
             return "";
         }},
        {"app-installed", "<package> [name] [versionCode] [versionName]",
         "defaults: name = package, 1, 1.0", 1, 4,
         [](const Services& s, const Args& a) -> std::string {
             auto* apps = recording<RecordingAppLookupService>(s.appLookup);
             if (!apps) return kNotRecording;
             // The name goes first in the record although the package comes first in the command.
             // "app-installed a.b Game" stores Game, a.b, 1 and 1.0, and "app-installed a.b" uses
             // a.b for the name too.
             apps->install({a.size() > 1 ? a[1] : a[0], a[0], a.size() > 2 ? a[2] : "1",
                            a.size() > 3 ? a[3] : "1.0"});
             return "";
         }},
        {"app-removed", "<package>", "remove an installed package", 1, 1,
         [](const Services& s, const Args& a) -> std::string {
             auto* apps = recording<RecordingAppLookupService>(s.appLookup);
             if (!apps) return kNotRecording;
             return apps->remove(a[0]) ? "" : "'" + a[0] + "' is not installed";
         }},
    };
    return table;
}

}  // namespace

std::string ServiceEvents::inject(const Services& services, const std::vector<std::string>& words) {
    // The leading "service" is optional: "service alert-answer yes" and "alert-answer yes" run the
    // same event.
    std::size_t first = !words.empty() && words[0] == "service" ? 1 : 0;
    // Catches an empty list as well as "service" alone, so words[first] exists below.
    if (words.size() <= first) return "service: an event name is missing (see --help)";
    const std::string& name = words[first];
    Args args(words.begin() + static_cast<std::ptrdiff_t>(first) + 1, words.end());
    for (const Event& e : events()) {
        if (name != e.name) continue;
        // "alert-answer" with no word, or with two, returns the usage line and its action does not
        // run. For a kRest row only the minimum counts.
        if (args.size() < e.minArgs || (e.maxArgs != kRest && args.size() > e.maxArgs))
            return name + ": usage: service " + name + (*e.usage ? " " : "") + e.usage;
        std::string error = e.apply(services, args);
        return error.empty() ? "" : name + ": " + error;
    }
    return "service: unknown event '" + name + "' (see --help)";
}

std::string ServiceEvents::help() {
    // Descriptions start in one column; an event whose arguments reach it gets its own line.
    constexpr std::size_t kColumn = 50;
    std::string out;
    for (const Event& e : events()) {
        std::string line = std::string("  ") + e.name + (*e.usage ? " " : "") + e.usage;
        // Keeps at least two spaces before the description: a 48-character line is padded to 50,
        // while one of 49 moves its description to the next line, indented by 50.
        if (line.size() + 2 > kColumn)
            line += "\n" + std::string(kColumn, ' ');
        else
            line.resize(kColumn, ' ');
        out += line + e.what + "\n";
    }
    return out;
}

}  // namespace plat
