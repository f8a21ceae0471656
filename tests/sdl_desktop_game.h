#pragma once
// The main scene's places a desktop test plays on: the board once it is ready, the mats, and the
// window point of the axe on a mat.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "board/Axe.h"
#include "board/AxeMat.h"
#include "board/AxeMatsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "screens/UIManager.h"
#include "sdl_desktop_script.h"

namespace engine::sdl::test {

inline bool BoardReady(Scene& scene) {
    using Quillmoor::Zarvok::AxeMatsManager;
    using Quillmoor::Zarvok::UIManager;
    const GameObject* buy = scene.Find("BuyBtn");
    return buy && UIManager::instance && !UIManager::Get().blockTap() && AxeMatsManager::instance &&
           AxeMatsManager::Get().axeMatsList.size() == 4;
}

inline Quillmoor::Zarvok::AxeMat& MatAt(std::size_t index) {
    return *Quillmoor::Zarvok::AxeMatsManager::Get().axeMatsList.at(index);
}

inline std::function<Vec2(Scene&, SDL_Renderer*)> AxeOnMat(std::size_t index) {
    return [index](Scene& scene, SDL_Renderer* renderer) {
        const Quillmoor::Zarvok::Axe* axe = MatAt(index).GetAxe();
        if (!axe) ADD_FAILURE() << "no axe on mat " << index;
        const GameObject& object = axe ? axe->gameObject() : MatAt(index).gameObject();
        return SceneToWindow(renderer, scene, ScreenPointOf(scene, object));
    };
}

}  // namespace engine::sdl::test
