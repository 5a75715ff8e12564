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

ArtSceneManager::ArtSceneManager() : mView(scene::Window::instance().canvas())
{
    mView.SetVisible(false);
    mFrames = FrameLoop::instance().update.Connect([this] {
        if (mCurrentScene)
            mCurrentScene->OnUpdate();
    });
}

ArtSceneManager::~ArtSceneManager()
{
    mRoutines.StopAll();
    mCurrentScene = nullptr;
    mScenes.clear();
}

void ArtSceneManager::LoadBootScenes()
{
    mRoutines.Start(Load());
}

Routine ArtSceneManager::Load()
{
    mIsReady = false;
    mScenes.clear();
    mScenes.resize(scenesSet.size());
    for (size_t i = 0; i < scenesSet.size(); ++i)
    {
        // The stadium is built a frame after it is asked for, as a scene that loads would be.
        co_await NextFrame();
        if (scenesSet[i] == "StadiumScene")
            mScenes[i] = std::make_unique<StadiumScene>(mView);
        if (mScenes[i])
            mScenes[i]->OnStart();
    }
    mIsReady = true;
}

void ArtSceneManager::Enter(ArtScene& scene)
{
    mCurrentScene = &scene;
    scene.OnEnter();
    if (scene.activeCamera)
        mView.SetCamera(scene.activeCamera);
    mView.SetVisible(true);
}

void ArtSceneManager::HideScene()
{
    if (!mCurrentScene)
        return;
    std::exchange(mCurrentScene, nullptr)->OnExit();
    mView.SetVisible(false);
}

}
