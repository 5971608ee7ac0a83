// A seeded random player on the headless game window with the pictures the program carries: every
// event is checked against the rules; a sequence that breaks one is shrunk to a short one
// that still does, and printed with the seed to play it again.
//   random_play [--events N] [--seed S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "assets/images_embarquees.h"
#include "events.h"
#include "game/etat_jeu.h"
#include "referee.h"

using namespace hydrelle;
using namespace hydrelle::random_play;

namespace {

// Decoded once for the whole run: shrinking builds many boards.
std::shared_ptr<const Picture> picture(std::string_view name) {
    static std::map<std::string, std::shared_ptr<const Picture>, std::less<>> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(std::string(name), imageEmbarquee(name)).first;
    return it->second;
}

struct Failure {
    std::size_t index;  // of the event that broke the rule
    std::string rule;
};

std::optional<Failure> replay(const std::vector<Event>& events, std::time_t clock) {
    Referee referee(clock, picture);
    for (std::size_t k = 0; k < events.size(); ++k)
        if (auto broken = referee.play(events[k])) return Failure{k, *broken};
    return std::nullopt;
}

// Removes chunks of events, halving their size, as long as some rule still breaks; gives up
// refining after a time budget and keeps the shortest sequence found.
std::vector<Event> shrink(std::vector<Event> events, std::time_t clock) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    for (std::size_t chunk = events.size() / 2; chunk >= 1; chunk /= 2) {
        for (std::size_t start = 0; start < events.size();) {
            if (std::chrono::steady_clock::now() > deadline) return events;
            std::vector<Event> shorter(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(start));
            const std::size_t end = std::min(events.size(), start + chunk);
            shorter.insert(shorter.end(), events.begin() + static_cast<std::ptrdiff_t>(end), events.end());
            if (auto f = replay(shorter, clock)) {
                shorter.resize(f->index + 1);
                events = std::move(shorter);
            } else {
                start += chunk;
            }
        }
        if (chunk == 1) break;
    }
    return events;
}

std::vector<Point> riverPoints() {
    std::vector<Point> points;
    const auto fond = picture("Fond");
    if (!fond) return points;
    for (int y = 0; y < fond->height; ++y)
        for (int x = 0; x < fond->width; ++x)
            if (fond->pixel(x, y) == EtatJeu{}.CouleurRiviereFond) points.push_back({x, y});
    return points;
}

}  // namespace

int main(int argc, char** argv) {
    std::uint64_t events = 100'000;
    std::uint64_t seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    for (int a = 1; a + 1 < argc; a += 2) {
        if (std::strcmp(argv[a], "--events") == 0) events = std::strtoull(argv[a + 1], nullptr, 10);
        else if (std::strcmp(argv[a], "--seed") == 0) seed = std::strtoull(argv[a + 1], nullptr, 10);
    }
    std::printf("random_play --events %llu --seed %llu\n", static_cast<unsigned long long>(events),
                static_cast<unsigned long long>(seed));
    std::fflush(stdout);

    const std::vector<Point> rivers = riverPoints();
    if (rivers.empty()) {
        std::printf("FAIL: the map pictures are not carried\n");
        return 1;
    }
    const auto clock = static_cast<std::time_t>(seed % 1'000'000'000);
    EventSource source(seed, rivers);
    Referee referee(clock, picture);
    std::vector<Event> played;
    // A count past what a 32-bit size holds (WebAssembly) still plays; it only reserves less.
    played.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(events, played.max_size())));
    const auto start = std::chrono::steady_clock::now();
    for (std::uint64_t n = 0; n < events; ++n) {
        played.push_back(source.next());
        if (auto broken = referee.play(played.back())) {
            std::printf("FAIL at event %llu: %s\n", static_cast<unsigned long long>(n), broken->c_str());
            const std::vector<Event> shortest = shrink(played, clock);
            const auto f = replay(shortest, clock);
            std::printf("shrunk to %zu events, breaking: %s\n", shortest.size(), f ? f->rule.c_str() : "?");
            for (const Event& e : shortest) std::printf("  %s\n", describe(e).c_str());
            return 1;
        }
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const Referee::Counts& c = referee.counts();
    std::printf("PASS: %llu events, every rule held (%.1f s, %.0f events per second); %ld games started, "
                "%ld ended, %ld answers, %ld rivers lit; %ld credits lit, %ld links opened, "
                "%ld times the about panel hidden while a press held it; the pointer held by a button %ld times, "
                "by the outside of the map %ld times, by a first press of another button than the left one "
                "%ld times; %ld moves over the map kept from it by a hold elsewhere, %ld events taken by the "
                "hidden panel's hold\n",
                static_cast<unsigned long long>(events), seconds, static_cast<double>(events) / seconds, c.starts,
                c.ends, c.answers, c.lit, c.creditsLit, c.links, c.hiddenWhileHeld, c.heldByButton, c.heldOutside,
                c.heldByOtherButton, c.movesKeptFromMap, c.lostToHiddenPanel);
    return 0;
}
