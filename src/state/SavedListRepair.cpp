#include "state/SavedListRepair.h"

#include <string>

#include "platform/Log.h"
#include "state/NumberText.h"

namespace Quillmoor::Zarvok {
namespace {

template <class T>
void Fit(std::vector<T>& list, const std::vector<T>& column, std::string_view key, engine::Log& log) {
    if (list.size() != column.size()) {
        const std::string counts = std::string(key) + ": " + std::to_string(list.size()) + " entries for " +
                                   std::to_string(column.size()) + " rows of the axe table";
        if (list.size() < column.size()) {
            list.insert(list.end(), column.begin() + static_cast<std::ptrdiff_t>(list.size()), column.end());
            log.Info(counts + "; completed from the table");
        } else {
            list.resize(column.size());
            log.Info(counts + "; extra entries dropped");
        }
    }
    // A price or need of 0 or less would never grow again (growth multiplies): free axes for ever.
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] > 0) continue;
        log.Error(std::string(key) + ": entry " + std::to_string(i + 1) + " is " + FormatNumber(list[i]) +
                  ", not a positive value; taken from the table (" + FormatNumber(column[i]) + ")");
        list[i] = column[i];
    }
}

// A board saved before its newest mat is only short: the new mat is empty, nothing is lost.
void FitToMats(std::vector<std::int32_t>& list, std::size_t matCount, std::string_view key,
               engine::Log& log) {
    if (list.size() == matCount) return;
    const std::string counts =
        std::string(key) + ": " + std::to_string(list.size()) + " entries for " + std::to_string(matCount) + " mats; ";
    if (list.size() < matCount)
        log.Info(counts + "padded with 0");
    else
        log.Error(counts + "extra entries dropped");
    list.resize(matCount, 0);
}

void ClearUnknownLevels(std::vector<std::int32_t>& list, std::int32_t levelCount, std::string_view key,
                        engine::Log& log) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i] >= 0 && list[i] <= levelCount) continue;
        log.Error(std::string(key) + ": mat " + std::to_string(i + 1) + " names level " +
                  std::to_string(list[i]) + ", which the axe table (" + std::to_string(levelCount) +
                  " levels) does not have; cleared");
        list[i] = 0;
    }
}

}  // namespace

void FitListToTable(std::vector<double>& list, const std::vector<double>& column, std::string_view key,
                    engine::Log& log) {
    Fit(list, column, key, log);
}

void FitListToTable(std::vector<std::int32_t>& list, const std::vector<std::int32_t>& column,
                    std::string_view key, engine::Log& log) {
    Fit(list, column, key, log);
}

void ReconcileBoardLists(std::vector<std::int32_t>& axes, std::vector<std::int32_t>& boxes,
                         std::size_t matCount, std::int32_t levelCount, engine::Log& log) {
    FitToMats(axes, matCount, "axesString", log);
    FitToMats(boxes, matCount, "axeBoxString", log);
    ClearUnknownLevels(axes, levelCount, "axesString", log);
    ClearUnknownLevels(boxes, levelCount, "axeBoxString", log);
    for (std::size_t i = 0; i < matCount; ++i) {
        if (axes[i] == 0 || boxes[i] == 0) continue;
        log.Error("mat " + std::to_string(i + 1) + " holds both an axe (level " + std::to_string(axes[i]) +
                  ") and a box (level " + std::to_string(boxes[i]) + "); cleared");
        axes[i] = boxes[i] = 0;
    }
}

}  // namespace Quillmoor::Zarvok
