#pragma once

#include <deque>

#include "Engine/Scene/Catalog.h"
#include "Engine/UI/Layouts.h"
#include "Engine/UI/ScrollArea.h"

namespace dizerod {

template <class T>
class IReusableGridScrollDelegate {
 public:
  virtual ~IReusableGridScrollDelegate() = default;

  virtual void OnInstantiateCellView(T& /*cellView*/) {}
  virtual void OnDestroyCellView(T& /*cellView*/) {}
  virtual void UpdateCellView(int dataIndex, T& cellView) = 0;
};

// A vertical grid that keeps cells only for the rows in view, plus one, and refills them as it scrolls.
// The scroll's content stacks the first padder, the grid and the last padder.
class ReusableGridScroll : public Script {
 public:
  ScrollArea* scrollArea = nullptr;
  GridLayout* gridLayout = nullptr;
  // Their heights stand for the rows above and below.
  Node* firstPadder = nullptr;
  Node* lastPadder = nullptr;
  Node* pool = nullptr;

  template <class T>
  void Setup(int cellCount, const Template<T>& cellTemplate, IReusableGridScrollDelegate<T>& delegate,
             bool resetScrollPosition = true) {
    if (cellTemplate.address != templateAddress) Clear();
    templateAddress = cellTemplate.address;
    callbacks = {
        .instantiate = [cellTemplate, &delegate](Node& parent) -> Script& {
          T& cell = cellTemplate.Instantiate(parent);
          delegate.OnInstantiateCellView(cell);
          return cell;
        },
        .update = [&delegate](int index,
                              Script& cell) { delegate.UpdateCellView(index, static_cast<T&>(cell)); },
        .destroy = [&delegate](Script& cell) { delegate.OnDestroyCellView(static_cast<T&>(cell)); }};
    Layout(cellCount, resetScrollPosition);
  }

  int NumberOfCells() const { return numberOfCells; }
  // The cell that shows an item now, if any.
  template <class T>
  T* TryGetCellView(int dataIndex) const {
    const int slot = dataIndex - FirstIndex();
    return slot >= 0 && slot < static_cast<int>(cellViews.size()) && dataIndex < numberOfCells
               ? dynamic_cast<T*>(cellViews[slot])
               : nullptr;
  }
  std::optional<int> TryGetDataIndex(const Script& cellView) const;

  void Clear();
  void ResetScrollPosition() const { scrollArea->SetOffset(0); }
  // Brings the rows in line with the scroll offset.
  void Recalculate();

 private:
  struct Callbacks {
    std::function<Script&(Node& parent)> instantiate;
    std::function<void(int, Script&)> update;
    std::function<void(Script&)> destroy;
  };

  void OnEnable() override;
  void OnDisable() override { scrollArea->onValueChanged = nullptr; }

  void Layout(int cellCount, bool resetScrollPosition);
  void Resize(size_t cellCount);
  void Fill(int firstSlot, int endSlot);
  void MoveFirstRowTo(int row);
  int FirstRowInView() const;
  int Columns() const { return gridLayout->settings.columns; }
  int FirstIndex() const { return currentFirstRowIndex * Columns(); }
  float RowHeight() const { return gridLayout->settings.cellSize.y + gridLayout->settings.spacing.y; }

  std::string templateAddress;
  Callbacks callbacks;
  // In the order of the data, from the first row in use.
  std::vector<Script*> cellViews;
  std::deque<Script*> cellViewPoolQueue;
  int numberOfCells = 0;
  int hiddenRowsCount = 0;
  int currentFirstRowIndex = 0;
};

}  // namespace dizerod
