// The toolkit's start-up under watch: when it can start no platform it aborts the program,
// after several lines of its own; the program says instead, in one line, which displays could
// not be opened, and ends with 1.
#pragma once

#include <functional>
#include <string>

namespace hydrelle {

// From its construction to its end, which spans the application object's construction, Qt's
// messages are held back, then handed to Qt's own handler in their order. If Qt gives up for
// want of a platform, `message` is printed on standard error in their place and the program
// ends at once with exit code 1.
class GardeDemarrage {
public:
    explicit GardeDemarrage(std::function<std::string()> message);
    ~GardeDemarrage();
    GardeDemarrage(const GardeDemarrage&) = delete;
    GardeDemarrage& operator=(const GardeDemarrage&) = delete;
};

}  // namespace hydrelle
