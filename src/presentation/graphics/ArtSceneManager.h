#pragma once

#include "platform/core/Routine.h"
#include "platform/core/SingleInstance.h"
#include "platform/scene/View3D.h"

#include <memory>
#include <string>
#include <vector>

namespace presentation
{

/// A 3D scene drawn behind the screens. It is hidden until a screen that wants it is entered.
class ArtScene
{
public:
    explicit ArtScene(const scene::Object3D& root);
    virtual ~ArtScene();

    virtual void OnStart() { Initialise(); }
    virtual void OnEnter();
    virtual void OnExit();
    virtual bool IsReady() const { return true; }
    /// Every frame while it is the current scene.
    virtual void OnUpdate() {}

    const scene::Object3D& root() const { return mRoot; }
    /// The camera that draws it while it is current.
    scene::Camera3D activeCamera;

protected:
    void Initialise();

private:
    scene::Object3D mRoot;
    bool mIsInitialised = false;
};

/// Loads the art scenes at boot, shows the one that a screen asks for and hides it for the screens that do not.
/// It draws them in one 3D view behind everything in the window, and hides the view while no scene is current, so
/// that a screen without the stadium costs no 3D drawing. It needs the `Window`.
class ArtSceneManager : public SingleInstance<ArtSceneManager>
{
public:
    static inline const std::vector<std::string> scenesSet = {"StadiumScene"};

    ArtSceneManager();
    ~ArtSceneManager();

    void LoadBootScenes();
    bool isReady() const { return mIsReady; }
    ArtScene* currentScene() const { return mCurrentScene; }

    /// The current scene when one is; otherwise the selected one, which it enters.
    template <class T>
    T* ChangeScene()
    {
        if (mCurrentScene)
            return dynamic_cast<T*>(mCurrentScene);
        T* scene = GetScene<T>();
        if (scene)
            Enter(*scene);
        return scene;
    }

    template <class T>
    T* GetScene() const
    {
        for (size_t i = 0; i < scenes.size(); ++i)
            if (T* scene = dynamic_cast<T*>(scenes[i].get()); scene && scenesSet[i] == mSelectedScene)
                return scene;
        return nullptr;
    }

    void HideScene();

    scene::View3D& view() { return *mView; }
    /// For what draws into the view and lives on its own, such as the match's screen: a reload unloads the view
    /// while the screens still stand.
    std::weak_ptr<scene::View3D> viewHandle() const { return mView; }

private:
    Routine Load();
    void Enter(ArtScene& scene);

    std::shared_ptr<scene::View3D> mView;
    std::vector<std::unique_ptr<ArtScene>> scenes;
    std::string mSelectedScene = scenesSet.front();
    ArtScene* mCurrentScene = nullptr;
    bool mIsReady = false;
    Connection mFrames;
    RoutineOwner mRoutines;
};

}
