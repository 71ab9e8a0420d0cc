#pragma once
// "Set" writes one of three data sets, each read on its own: the configuration image and, on the
// Falconet controller, the two button blocks of its separate button memory. The pages show
// empty fields or another board's values until a read (or a file) fills them, so each data set
// remembers whether it holds real values, and "Set" is offered only for a data set that does.
#include <array>
#include <cstddef>
#include <cstdint>

namespace orvex::app {

/// What "Get" reads and "Set" writes from the active page.
enum class DataSet : std::uint8_t { Image, PhysButtons, LogButtons };

/// Which data sets hold values read from a board or loaded from a file.
class RealValues {
public:
    void mark(DataSet set) { m_real[index(set)] = true; }
    void drop(DataSet set) { m_real[index(set)] = false; }
    bool holds(DataSet set) const { return m_real[index(set)]; }

private:
    static std::size_t index(DataSet set) { return static_cast<std::size_t>(set); }

    std::array<bool, 3> m_real{};
};

} // namespace orvex::app
