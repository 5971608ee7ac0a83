// For the browser tests: the question each river is asked by, the rectangle of its blue
// overlay and those of its name labels, one river a line:
// "index<TAB>question<TAB>left top width height<TAB>left top width height[<TAB>...]".
#include <cstdio>
#include <string>

#include "game/catalogue.h"

using namespace hydrelle;

int main() {
    for (const Riviere& r : catalogue()) {
        std::printf("%d\t%s\t%d %d %d %d", r.index, std::string(r.question).c_str(), r.bleue.left, r.bleue.top,
                    r.bleue.width, r.bleue.height);
        for (int k = 0; k < r.nbEtiquettes; ++k) {
            const Rect& e = r.etiquettes[static_cast<std::size_t>(k)].rect;
            std::printf("\t%d %d %d %d", e.left, e.top, e.width, e.height);
        }
        std::printf("\n");
    }
    return 0;
}
