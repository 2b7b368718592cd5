#include "Engine/Host/RunGame.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <span>

#include "Engine/Host/Host.h"
#include "Engine/Host/Web/BrowserStorage.h"
#include "Engine/Storage/AssetFiles.h"

// `Module.page` is the object that web/page.js shares with the game.
namespace dizerod {
namespace {

// The page goes on calling in after `main` has returned.
Host* host = nullptr;

template <class Action>
bool OrShowFailure(const Action& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    Log::Error(error.what());
    emscripten_cancel_main_loop();
    EM_ASM(Module.page.onFailure());
    return false;
  }
}

float SafeInset(int side) {
  return static_cast<float>(EM_ASM_DOUBLE({ return Module.page.safeInsets[$0]; }, side));
}

void ReadPage() {
  host->SetHeld(EM_ASM_INT({ return Module.page.isHeld(); }));
  host->SetSafeInsets({SafeInset(0), SafeInset(1), SafeInset(2), SafeInset(3)});
  if (EM_ASM_INT({ return Module.page.takeBackGesture(); })) Input::Current().PressBackKey();
  if (EM_ASM_INT({ return Module.page.takeGraphicsReset(); })) host->GetWindow().Reopen();
}

// A file that the page has brought is known from the refresh it came in, rather than asked of the
// file system in the frame that builds the first screen to use it.
void ReadArrivals() {
  for (size_t pack = 0; pack < AssetFiles::PackCount(); ++pack) {
    AssetFiles::KnowArrived(
        pack, static_cast<size_t>(EM_ASM_INT({ return Module.page.filesArrived[$0] || 0; }, pack)));
  }
  for (const size_t pack : AssetFiles::Wanted())
    AssetFiles::KnowProgress(
        pack, static_cast<float>(EM_ASM_DOUBLE({ return Module.page.progress[$0] || 0; }, pack)));
}

void OnRefresh() {
  OrShowFailure([] {
    ReadPage();
    ReadArrivals();
    host->PumpEvents();
    // The time of the refresh itself, free of the delay before this call.
    const double now = EM_ASM_DOUBLE({ return document.timeline.currentTime; }) / 1000;
    if (host->RunFrame(now)) {
      EM_ASM({ Module.page.onFrame($0, $1); }, Device::Current().neverSleep, host->ShowsTheGame());
    }
    // Out of turn, ahead of the packs that no one waits for yet.
    for (const size_t pack : AssetFiles::Wanted()) EM_ASM({ Module.page.hurry($0); }, pack);
  });
}

// SDL reports a cancelled touch as a lifted finger, which would click. This hears of it first.
EM_BOOL OnTouchCancel(int /*type*/, const EmscriptenTouchEvent* event, void* /*userData*/) {
  host->PumpEvents();
  for (const EmscriptenTouchPoint& touch :
       std::span(event->touches, static_cast<size_t>(event->numTouches))) {
    if (touch.isChanged) Input::Current().Touch(TouchPhase::Cancel, static_cast<int>(touch.identifier), {});
  }
  return EM_FALSE;
}

}  // namespace

int RunGame(const std::function<void()>& buildStartScene) {
  // SDL needs the loop to exist by the time it makes a renderer.
  emscripten_set_main_loop(OnRefresh, 0, false);
  const bool hasStarted = OrShowFailure([&] {
    AssetFiles::CheckAll();
    host = new Host(std::make_shared<BrowserStorage>("dizerod.preferences"));
    host->OpenAhead();
    emscripten_set_touchcancel_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, true, OnTouchCancel);
    buildStartScene();
  });
  return hasStarted ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace dizerod
