#include "KivScrolls/ReusableGridScroll.h"

namespace dizerod {

void ReusableGridScroll::OnEnable() {
  scrollArea->onValueChanged = [this] { Recalculate(); };
  Recalculate();
}

std::optional<int> ReusableGridScroll::TryGetDataIndex(const Script& cellView) const {
  const auto found = std::find(cellViews.begin(), cellViews.end(), &cellView);
  const int index = FirstIndex() + static_cast<int>(found - cellViews.begin());
  if (found == cellViews.end() || index >= numberOfCells) return std::nullopt;
  return index;
}

void ReusableGridScroll::Clear() {
  Resize(0);
  for (Script* cell : std::exchange(cellViewPoolQueue, {})) {
    callbacks.destroy(*cell);
    cell->GetNode().Destroy();
  }
  numberOfCells = hiddenRowsCount = 0;
  MoveFirstRowTo(0);
}

void ReusableGridScroll::Layout(int cellCount, bool resetScrollPosition) {
  if (resetScrollPosition) {
    // Silently: the cells are about to be filled anyway, and the old rows may have no data any more.
    const auto listener = std::exchange(scrollArea->onValueChanged, nullptr);
    ResetScrollPosition();
    scrollArea->onValueChanged = listener;
  }
  numberOfCells = cellCount;
  const int rowsCount = (cellCount + Columns() - 1) / Columns();
  const int visibleRowsCount =
      std::min(static_cast<int>(std::ceil(GetNode().Size().y / RowHeight())) + 1, rowsCount);
  hiddenRowsCount = rowsCount - visibleRowsCount;

  const int slots = visibleRowsCount * Columns();
  Resize(static_cast<size_t>(slots));
  MoveFirstRowTo(FirstRowInView());
  Fill(0, slots);
}

void ReusableGridScroll::Resize(size_t cellCount) {
  for (size_t i = cellCount; i < cellViews.size(); ++i) {
    cellViews[i]->GetNode().SetActive(false);
    cellViews[i]->GetNode().SetParent(*pool);
    cellViewPoolQueue.push_back(cellViews[i]);
  }
  cellViews.resize(std::min(cellCount, cellViews.size()));

  Node& grid = gridLayout->GetNode();
  while (cellViews.size() < cellCount) {
    if (cellViewPoolQueue.empty()) cellViewPoolQueue.push_back(&callbacks.instantiate(grid));
    cellViews.emplace_back(cellViewPoolQueue.front())->GetNode().SetParent(grid);
    cellViewPoolQueue.pop_front();
  }
}

void ReusableGridScroll::Recalculate() {
  const int delta = FirstRowInView() - currentFirstRowIndex;
  if (delta == 0) return;
  MoveFirstRowTo(currentFirstRowIndex + delta);

  const int slots = static_cast<int>(cellViews.size());
  const int moved = std::abs(delta) * Columns();
  if (moved >= slots) return Fill(0, slots);

  std::rotate(cellViews.begin(), cellViews.begin() + (delta > 0 ? moved : slots - moved), cellViews.end());
  for (int slot = 0; slot < slots; ++slot) {
    // The tutorial may have lifted a cell out of the grid for a while.
    if (Node& cell = cellViews[slot]->GetNode(); cell.Parent() == &gridLayout->GetNode())
      cell.SetSiblingIndex(slot);
  }
  if (delta > 0) {
    Fill(slots - moved, slots);
  } else {
    Fill(0, moved);
  }
}

void ReusableGridScroll::Fill(int firstSlot, int endSlot) {
  for (int slot = firstSlot; slot < endSlot; ++slot) {
    const int index = FirstIndex() + slot;
    Script& cell = *cellViews[slot];
    if (index < numberOfCells) callbacks.update(index, cell);
    cell.GetNode().name = fmt::format("CellView - {}", index);
    cell.GetNode().SetActive(index < numberOfCells);
  }
}

void ReusableGridScroll::MoveFirstRowTo(int row) {
  currentFirstRowIndex = row;
  firstPadder->size.y = RowHeight() * static_cast<float>(row);
  lastPadder->size.y = RowHeight() * static_cast<float>(hiddenRowsCount - row);
}

int ReusableGridScroll::FirstRowInView() const {
  return std::clamp(static_cast<int>(std::floor(scrollArea->Offset() / RowHeight())), 0, hiddenRowsCount);
}

}  // namespace dizerod
