// Cost of the hover routine per pointer move, on the pictures the program carries: on land,
// on a river line with nothing lit, on and near a lit river, and over every panel point.
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

#include "assets/images_embarquees.h"
#include "game/plateau.h"
#include "game/portee.h"
#include "game/survol.h"

namespace hydrelle {
namespace {

constexpr int PanelWidth = 582;
constexpr int PanelHeight = 604;
constexpr int Rivers = 37;

// The map with the carried pictures, and the points each case moves to.
struct Map {
    std::unique_ptr<Plateau> plateau;
    Point land;         // no river line within the keep-lit window
    Point riverPixel;   // a pixel of river `river`'s line on the background
    int river = 0;
    Point nearStroke;   // off the line, its nearest stroke pixel of `river` 5 pixels away

    Scene& scene() { return plateau->scene(); }
    const TableControles& table() const { return plateau->table(); }
    const EtatJeu& etat() const { return plateau->quiz().etat(); }
    Couleur background(Point p) { return scene().pixel(table()[slot::FondSonde], p.x, p.y); }
    Couleur blue(int i, Point p) {
        const LayerId b = table()[i + slot::Bleue];
        const Rect& r = scene().layer(b).rect;
        return scene().pixel(b, p.x - r.left, p.y - r.top);
    }
    // Chessboard distance from p to river i's stroke, beyond `limit` answered as limit + 1.
    int distance(int i, Point p, int limit) {
        for (int d = 0; d <= limit; ++d)
            for (int y = p.y - d; y <= p.y + d; ++y)
                for (int x = p.x - d; x <= p.x + d; ++x)
                    if (blue(i, {x, y}) == etat().CouleurRiviereBleue) return d;
        return limit + 1;
    }
    void move(Point p) { GererSurvol(scene(), table(), etat(), 0, p.x, p.y); }
    void lightsOut() {
        for (int i = 1; i <= Rivers; ++i) scene().setVisible(table()[i + slot::Bleue], false);
    }
};

std::optional<Map> build() {
    if (donneesImage("Fond").empty()) return std::nullopt;
    Map m;
    // The program's own provider, so that the pictures share their indices as they do in the game.
    m.plateau = std::make_unique<Plateau>(OptionsPlateau{.images = imagesEmbarqueesPartagees(),
                                                         .horloge = [] { return std::time_t{0}; },
                                                         .mesure = nullptr,
                                                         .legendeCommencer = {}});
    bool haveLand = false, haveRiver = false, haveNear = false;
    for (int y = 0; y < PanelHeight && !haveRiver; ++y)
        for (int x = 0; x < PanelWidth && !haveRiver; ++x)
            if (m.background({x, y}) == m.etat().CouleurRiviereFond)
                for (int i = 1; i <= Rivers; ++i)
                    if (m.blue(i, {x, y}) == m.etat().CouleurRiviereBleue) {
                        m.riverPixel = {x, y};
                        m.river = i;
                        haveRiver = true;
                    }
    for (int y = 0; y < PanelHeight && !(haveLand && haveNear); ++y)
        for (int x = 0; x < PanelWidth && !(haveLand && haveNear); ++x) {
            const Point p{x, y};
            if (m.background(p) != clWhite) continue;
            if (!haveLand) {
                bool clear = true;
                for (int i = 1; i <= Rivers && clear; ++i) clear = m.distance(i, p, 5) > 5;
                if (clear) m.land = p, haveLand = true;
            }
            if (!haveNear && haveRiver && m.distance(m.river, p, 5) == 5) m.nearStroke = p, haveNear = true;
        }
    if (!haveLand || !haveRiver || !haveNear) return std::nullopt;
    return m;
}

Map* map() {
    static std::optional<Map> m = build();
    return m ? &*m : nullptr;
}

bool ready(benchmark::State& state) {
    if (map() != nullptr) return true;
    state.SkipWithError("the map pictures are not carried yet");
    return false;
}

void BM_MoveOnLand(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    for (auto _ : state) m.move(m.land);
}
BENCHMARK(BM_MoveOnLand);

// The river's red overlay is shown, so its line lights nothing: the whole lighting pass runs
// and nothing is left lit for the next move.
void BM_MoveOnRiverNothingLit(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    const LayerId red = m.table()[m.river + slot::Rouge];
    m.scene().setVisible(red, true);
    for (auto _ : state) m.move(m.riverPixel);
    m.scene().setVisible(red, false);
}
BENCHMARK(BM_MoveOnRiverNothingLit);

void BM_MoveOnLitRiver(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    m.move(m.riverPixel);
    for (auto _ : state) m.move(m.riverPixel);
}
BENCHMARK(BM_MoveOnLitRiver);

// The keep-lit window finds the stroke only at its edge.
void BM_MoveNearLitRiver(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    m.move(m.riverPixel);
    for (auto _ : state) m.move(m.nearStroke);
}
BENCHMARK(BM_MoveNearLitRiver);

// One move to each of the panel's 351,528 points, row by row, as the background receives it.
void BM_SweepWholePanel(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    for (auto _ : state) {
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x) m.move({x, y});
        m.scene().takeDirty();
    }
    state.SetItemsProcessed(state.iterations() * PanelWidth * PanelHeight);
}
BENCHMARK(BM_SweepWholePanel)->Unit(benchmark::kMillisecond);

// The same sweep through the scene's pointer routing, as the window drives it.
void BM_SweepWholePanelThroughRouting(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    m.lightsOut();
    for (auto _ : state) {
        for (int y = 0; y < PanelHeight; ++y)
            for (int x = 0; x < PanelWidth; ++x) m.scene().pointerMove({x, y});
        m.scene().takeDirty();
    }
    state.SetItemsProcessed(state.iterations() * PanelWidth * PanelHeight);
}
BENCHMARK(BM_SweepWholePanelThroughRouting)->Unit(benchmark::kMillisecond);

// A finger's search for the nearest river, at the desktop's scale (first arg 100) and a phone's
// (62), from the land point of the cases above (second arg 0) and from the river pixel (1).
void BM_FingerSearch(benchmark::State& state) {
    if (!ready(state)) return;
    Map& m = *map();
    const double portee = PorteeDoigtCss * 100 / static_cast<double>(state.range(0));
    const Point p = state.range(1) != 0 ? m.riverPixel : m.land;
    for (auto _ : state) benchmark::DoNotOptimize(pointAtteint(m.scene(), m.table(), m.etat(), p, portee));
}
BENCHMARK(BM_FingerSearch)->ArgsProduct({{100, 62}, {0, 1}});

}  // namespace
}  // namespace hydrelle

BENCHMARK_MAIN();
