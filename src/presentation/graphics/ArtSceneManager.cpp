#include "presentation/graphics/ArtSceneManager.h"

#include "platform/core/FrameLoop.h"
#include "platform/scene/Window.h"
#include "presentation/graphics/StadiumScene.h"

namespace presentation
{

ArtScene::ArtScene(const scene::Object3D& root) : mRoot(root)
{
    Initialise();
}

ArtScene::~ArtScene()
{
    mRoot.Destroy();
}

void ArtScene::Initialise()
{
    if (std::exchange(mIsInitialised, true))
        return;
    mRoot.SetVisible(false);
}

void ArtScene::OnEnter()
{
    Initialise();
    mRoot.SetVisible(true);
}

void ArtScene::OnExit()
{
    mRoot.SetVisible(false);
}

ArtSceneManager::ArtSceneManager() : mView(std::make_shared<scene::View3D>(scene::Window::instance().canvas()))
{
    mView->SetVisible(false);
    mFrames = FrameLoop::instance().update.Connect([this] {
        if (mCurrentScene)
            mCurrentScene->OnUpdate();
    });
}

ArtSceneManager::~ArtSceneManager()
{
    mRoutines.StopAll();
    mCurrentScene = nullptr;
    scenes.clear();
}

void ArtSceneManager::LoadBootScenes()
{
    mRoutines.Start(Load());
}

Routine ArtSceneManager::Load()
{
    mIsReady = false;
    // A scene that is loaded already stays as it is, shown or not, so that a second boot finds the same stadium.
    std::vector<std::unique_ptr<ArtScene>> loaded = std::exchange(scenes, {});
    loaded.resize(scenesSet.size());
    scenes.resize(scenesSet.size());
    for (size_t i = 0; i < scenesSet.size(); ++i)
    {
        if (!loaded[i])
        {
            // The stadium is built a frame after it is asked for, as a scene that loads would be.
            co_await NextFrame();
            if (scenesSet[i] == "StadiumScene")
                loaded[i] = std::make_unique<StadiumScene>(*mView);
        }
        scenes[i] = std::move(loaded[i]);
        if (scenes[i])
            scenes[i]->OnStart();
    }
    mIsReady = true;
}

void ArtSceneManager::Enter(ArtScene& scene)
{
    mCurrentScene = &scene;
    scene.OnEnter();
    if (scene.activeCamera)
        mView->SetCamera(scene.activeCamera);
    mView->SetVisible(true);
}

void ArtSceneManager::HideScene()
{
    if (!mCurrentScene)
        return;
    std::exchange(mCurrentScene, nullptr)->OnExit();
    mView->SetVisible(false);
}

}
