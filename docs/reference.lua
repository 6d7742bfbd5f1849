---@meta
-- What scripts can call, with each member's line from its header under src/.
-- Generated from the class descriptions and the headers by `./dev reference`; do not edit.

---@class Beat
---@field Add fun(self: Beat, fn: function, owner?: any)
---@field Remove fun(self: Beat, fn: function, owner?: any)

---@type Beat
UpdateBeat = nil
---@type Beat
LateUpdateBeat = nil
---@type Beat
FixedUpdateBeat = nil

--- Runs `fn` as a coroutine with the further arguments; its first step runs inside the call.
---@param fn function
---@return thread
function coroutine.start(fn, ...) end
--- The coroutine is not resumed again.
---@param thread thread?
function coroutine.stop(thread) end
--- Inside a coroutine: resumes it after `seconds` of game time, none when left out or below 0; NaN is an error, as for
--- every delay.
---@param seconds number?
function coroutine.wait(seconds) end
--- Inside a coroutine: resumes it after `frames` frames, one when left out or below 1; a number that is no integer
--- is an error.
---@param frames integer?
function coroutine.step(frames) end
--- Inside a coroutine: resumes it at the end of the frame, after drawing.
function coroutine.waitEndOfFrame() end
--- Inside a coroutine: resumes it once `operation` is done.
---@param operation Engine.Operation?
function coroutine.await(operation) end

ClientFramework = {}
Engine = {}
Game = {}
Game.Assign = {}
Game.Battle = {}
Game.Battle.Mgr = {}
Game.City = {}
Game.Common = {}
Game.Effect = {}
Game.Gizmo = {}
Game.Gve = {}
Game.Helper = {}
Game.Logic = {}
Game.March = {}
Game.Mgr = {}
Game.Sdk = {}
Game.TzCamera = {}
Game.UI = {}
Game.UI.Emoji = {}
Game.UI.Tween = {}

--- The application's constants, and the few settings that scripts write. A restart keeps the settings.
---@class ClientFramework.AppConst
---@field ActionDatas string static, read-only
---@field AppArt string static, read-only
---@field AppName string static, read-only In lower case it names the local data folder.
---@field AppPrefix string static, read-only
---@field AssetDir string static, read-only The package's content folder, and the manifest bundle.
---@field BOOT_OBJ string static, read-only The root object that outlives scenes and holds the managers.
---@field ExtName string static, read-only The extension of bundle files.
---@field LuaTempDir string static, read-only
---@field PackAssets string static, read-only
---@field FrameworkRoot string static, read-only
---@field ResourceMode integer static Assets always come from bundles, whatever is written here.
---@field UserId string static To read or assign, on the main thread.
---@field SocketAddress string static
---@field SocketPort integer static
ClientFramework.AppConst = {}

--- The resource manager's record of one open bundle.
---@class ClientFramework.AssetBundleInfo : Engine.Object
---@field m_AbName string read-only
---@field m_AssetBundle Engine.AssetBundle? read-only Null after `Dispose`.
---@field m_ReferencedCount integer
---@field m_LastTime number In seconds of server time; 0 until the count first changes.
---@field m_IsKeepIt boolean Set for a name that begins with "_": such a bundle closes only when it is told to by name, or with the manager.
ClientFramework.AssetBundleInfo = {}

--- Each also notes the time of use.
function ClientFramework.AssetBundleInfo:Retain() end

--- Each also notes the time of use.
function ClientFramework.AssetBundleInfo:Release() end

--- Each also notes the time of use.
function ClientFramework.AssetBundleInfo:Reset() end

--- Closes the bundle; with `unLoadAll`, the assets taken from it are destroyed too.
---@param unLoadAll boolean
function ClientFramework.AssetBundleInfo:Dispose(unLoadAll) end

--- Binary data for scripts, made either for writing or for reading. Integers are little-endian; floats go in the
--- reverse of the host's order. Reading past the end, or against the buffer's direction, throws.
---@class ClientFramework.ByteBuffer : Engine.Object
ClientFramework.ByteBuffer = {}

--- With `data` it reads; without, it writes.
---@param data string?
---@return ClientFramework.ByteBuffer?
function ClientFramework.ByteBuffer.New(data) end

---@param v integer
function ClientFramework.ByteBuffer:WriteByte(v) end

---@param v integer
function ClientFramework.ByteBuffer:WriteShort(v) end

---@param v integer
function ClientFramework.ByteBuffer:WriteInt(v) end

---@param v integer|string
function ClientFramework.ByteBuffer:WriteLong(v) end

---@param v number
function ClientFramework.ByteBuffer:WriteFloat(v) end

---@param v number
function ClientFramework.ByteBuffer:WriteDouble(v) end

--- A 16-bit count of bytes, then UTF-8.
---@param v string
function ClientFramework.ByteBuffer:WriteString(v) end

--- A 32-bit count, then the bytes.
---@param v string
function ClientFramework.ByteBuffer:WriteBytes(v) end

---@param b string
function ClientFramework.ByteBuffer:WriteBuffer(b) end

---@return integer
function ClientFramework.ByteBuffer:ReadByte() end

---@return integer
function ClientFramework.ByteBuffer:ReadShort() end

---@return integer
function ClientFramework.ByteBuffer:ReadInt() end

---@return integer|string
function ClientFramework.ByteBuffer:ReadLong() end

---@return number
function ClientFramework.ByteBuffer:ReadFloat() end

---@return number
function ClientFramework.ByteBuffer:ReadDouble() end

---@return string
function ClientFramework.ByteBuffer:ReadString() end

---@return string
function ClientFramework.ByteBuffer:ReadBytes() end

---@return string
function ClientFramework.ByteBuffer:ReadBuffer() end

--- The whole content, wherever reading has got to.
---@return string
function ClientFramework.ByteBuffer:ToBytes() end

---@return integer
function ClientFramework.ByteBuffer:Len() end

--- Nothing is ever held back, so this only checks that the buffer writes.
function ClientFramework.ByteBuffer:Flush() end

function ClientFramework.ByteBuffer:Close() end

--- A calendar date of the years 1 to 9999 with a time of day, in no particular time zone.
---@class ClientFramework.DateTime
---@field Ticks integer|string read-only Units of 100 nanoseconds since the start of the year 1.
---@field Year integer read-only
---@field Month integer read-only
---@field Day integer read-only
---@field Hour integer read-only
---@field Minute integer read-only
---@field Second integer read-only
---@field DayOfWeek integer read-only 0 is Sunday.
ClientFramework.DateTime = {}

--- Throws when there is no such date or time.
---@param year integer
---@param month integer
---@param day integer
---@param hour integer
---@param minute integer
---@param second integer
---@return ClientFramework.DateTime
function ClientFramework.DateTime.New(year, month, day, hour, minute, second) end

--- Throws when the result leaves the calendar.
---@param seconds number
---@return ClientFramework.DateTime
function ClientFramework.DateTime:AddSeconds(seconds) end

--- As "2024-12-31 23:59:59".
---@return string
function ClientFramework.DateTime:ToString() end

--- Turns the UI events of one scene object into callbacks, each called with that object and the event's data.
---@class ClientFramework.EventTriggerListener : Engine.EventTrigger
---@field onPointerEnter Engine.Event
---@field onPointerExit Engine.Event
---@field onPointerDown Engine.Event
---@field onPointerUp Engine.Event
---@field onPointerClick Engine.Event
---@field onInitializePotentialDrag Engine.Event
---@field onBeginDrag Engine.Event
---@field onDrag Engine.Event
---@field onEndDrag Engine.Event
---@field onDrop Engine.Event
---@field onScroll Engine.Event
---@field onUpdateSelected Engine.Event
---@field onSelect Engine.Event
---@field onDeselect Engine.Event
---@field onMove Engine.Event
---@field onSubmit Engine.Event
---@field onCancel Engine.Event
ClientFramework.EventTriggerListener = {}

--- The object's listener, added when it has none.
---@param go Engine.SceneObject
---@return ClientFramework.EventTriggerListener
function ClientFramework.EventTriggerListener.Get(go) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnPointerEnter(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnPointerExit(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnPointerDown(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnPointerUp(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnPointerClick(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnInitializePotentialDrag(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnBeginDrag(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnDrag(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnEndDrag(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnDrop(eventData) end

---@param eventData Engine.PointerEventData?
function ClientFramework.EventTriggerListener:OnScroll(eventData) end

---@param eventData Engine.BaseEventData?
function ClientFramework.EventTriggerListener:OnUpdateSelected(eventData) end

---@param eventData Engine.BaseEventData?
function ClientFramework.EventTriggerListener:OnSelect(eventData) end

---@param eventData Engine.BaseEventData?
function ClientFramework.EventTriggerListener:OnDeselect(eventData) end

---@param eventData Engine.AxisEventData?
function ClientFramework.EventTriggerListener:OnMove(eventData) end

---@param eventData Engine.BaseEventData?
function ClientFramework.EventTriggerListener:OnSubmit(eventData) end

---@param eventData Engine.BaseEventData?
function ClientFramework.EventTriggerListener:OnCancel(eventData) end

---@class ClientFramework.EventTriggerListener.AxisEventDelegate
ClientFramework.EventTriggerListener.AxisEventDelegate = {}

---@param callback function?
---@return function?
function ClientFramework.EventTriggerListener.AxisEventDelegate.New(callback) end

---@class ClientFramework.EventTriggerListener.BaseEventDelegate
ClientFramework.EventTriggerListener.BaseEventDelegate = {}

---@param callback function?
---@return function?
function ClientFramework.EventTriggerListener.BaseEventDelegate.New(callback) end

---@class ClientFramework.EventTriggerListener.PointerEventDelegate
ClientFramework.EventTriggerListener.PointerEventDelegate = {}

---@param callback function?
---@return function?
function ClientFramework.EventTriggerListener.PointerEventDelegate.New(callback) end

--- Turns the started managers into a running game: once the manifest is there it reads the configuration and starts
--- the scripts, and every frame it drives them and the base systems.
---@class ClientFramework.GameManager : Game.Helper.MonoSingleton_ClientFramework_GameManager
---@field delayExecute function? The callback of the next delayed call.
ClientFramework.GameManager = {}

function ClientFramework.GameManager:StartGame() end

--- Adds a beat that calls "GameApp.Logic" after two seconds and then every second.
function ClientFramework.GameManager:StartGameLogic() end

--- Scales the time of the base systems, and only theirs: from 0 to 100, as every time scale.
---@param timeScale number
function ClientFramework.GameManager:SetTimeScale(timeScale) end

--- Takes `delayExecute` and calls it with `param` after `delay` seconds of game time: none below 0, and NaN is an
--- error, as for every delay. A call with a name replaces a waiting one of that name.
---@param delay number
---@param param any
---@param name string?
function ClientFramework.GameManager:StartGameInvoke(delay, param, name) end

---@param name string
function ClientFramework.GameManager:StopGameInvoke(name) end

--- Asks the update server whether it has newer content.
function ClientFramework.GameManager:CheckResUpdate() end

--- A window whose logic is the global Lua table `mPanelName`. The table's "OnAwake", "OnStart", "OnEnable", "OnUpdate",
--- "OnDisable" and "OnDestroy" get the panel's object; its "OnEvent" gets each window event with that object appended.
---@class ClientFramework.LuaBehaviour : Game.UI.UIWindowBase
---@field m_injectionObjs ClientFramework.LuaInjectionObj[]
---@field m_injectionStrings ClientFramework.LuaInjectionString[]
---@field ShowTouchEffect boolean Whether a press on the panel plays the touch effect.
ClientFramework.LuaBehaviour = {}

---@param eventData Engine.PointerEventData?
function ClientFramework.LuaBehaviour:OnPointerDown(eventData) end

--- Three small services for scripts.
---@class ClientFramework.LuaHelper
ClientFramework.LuaHelper = {}

--- The registered class of that name, or null.
---@param classname string
---@return table|string?
function ClientFramework.LuaHelper.GetType(classname) end

---@param data string
---@param func function?
function ClientFramework.LuaHelper.OnCallLuaFunc(data, func) end

---@param data string
---@param func function?
function ClientFramework.LuaHelper.OnJsonCallFunc(data, func) end

--- A scene object that a panel's table gets under a name.
---@class ClientFramework.LuaInjectionObj
---@field name string
---@field value Engine.SceneObject?
ClientFramework.LuaInjectionObj = {}

---@return ClientFramework.LuaInjectionObj
function ClientFramework.LuaInjectionObj.New() end

--- A text that a panel's table gets under a name.
---@class ClientFramework.LuaInjectionString
---@field name string
---@field value string
ClientFramework.LuaInjectionString = {}

---@return ClientFramework.LuaInjectionString
function ClientFramework.LuaInjectionString.New() end

--- Owns the client's one Lua state. Without a state, every operation does nothing and every look-up finds nothing.
---
--- A running script may close or replace its own state: that stops serving at once, and is freed when its last call
--- has returned.
---@class ClientFramework.LuaManager : Game.Helper.MonoSingleton_ClientFramework_LuaManager
ClientFramework.LuaManager = {}

--- Replaces the state by a new one with the native modules and the published classes. No script runs yet.
function ClientFramework.LuaManager:Reload() end

function ClientFramework.LuaManager:Close() end

--- Opens the script bundles, runs "Main.lua" and starts the beats.
function ClientFramework.LuaManager:InitStart() end

--- The same with "SkillEditor.lua".
function ClientFramework.LuaManager:SkillEditorStart() end

--- Throws when the chunk is missing or fails.
---@param filename string
function ClientFramework.LuaManager:DoFile(filename) end

--- Names are dotted, as in "GameApp.Update". `beLogMiss`, true when left out, has a missing function logged.
---@param funcName string
---@param beLogMiss boolean? `beLogMiss`, true when left out, has a missing function logged.
---@return function?
function ClientFramework.LuaManager:GetFunction(funcName, beLogMiss) end

--- Names are dotted too. A missing table is always logged.
---@param name string
---@return table?
function ClientFramework.LuaManager:GetTable(name) end

--- Calls a function, if it exists, with one to nine arguments; any other number only logs a line.
---@param funcName string
---@param args any[]?
function ClientFramework.LuaManager:CallFunction(funcName, args) end

--- Calls a function, if it exists, with one to nine arguments; any other number only logs a line.
---@param funcName string
---@param ... any
function ClientFramework.LuaManager:CallFunction(funcName, ...) end

function ClientFramework.LuaManager:LuaGC() end

--- Whether the global "__G__TRACKBACK__" hears the log, as (message, stack trace, kind). At first it does.
function ClientFramework.LuaManager:InitLogTips() end

function ClientFramework.LuaManager:UnInitLogTips() end

--- A part of a panel that came from a bundle of its own, which it releases when it is destroyed.
---@class ClientFramework.LuaSubBehaviour : Engine.Component
---@field abName string
ClientFramework.LuaSubBehaviour = {}

--- The scripts' side of the game-server connection; see docs/protocols.md. Once a frame it hands what the socket has
--- queued to "NetWork.OnSocket", within a share of the frame. The queue outlasts a restart, and the manager too.
---@class ClientFramework.NetworkManager : Game.Helper.MonoSingleton_ClientFramework_NetworkManager
ClientFramework.NetworkManager = {}

--- Calls "NetWork.Start".
function ClientFramework.NetworkManager:OnInit() end

function ClientFramework.NetworkManager:Unload() end

--- Queues an event as if it came from the socket.
---@param _event integer
---@param _data string
function ClientFramework.NetworkManager.AddEvent(_event, _data) end

--- Queues an event as if it came from the socket.
---@param code integer
---@param text string
function ClientFramework.NetworkManager:AddEvent(code, text) end

function ClientFramework.NetworkManager:SendConnect() end

--- `bufferStr` is the payload in Base64.
---@param commandId integer
---@param bufferStr string `bufferStr` is the payload in Base64.
function ClientFramework.NetworkManager:SendMessage(commandId, bufferStr) end

function ClientFramework.NetworkManager:Logout() end

--- In bytes, headers included.
---@return integer|string
function ClientFramework.NetworkManager:GetNetSend() end

---@return integer|string
function ClientFramework.NetworkManager:GetNetReceived() end

--- A report of the worker-thread service.
---@class ClientFramework.NotifyData
---@field evName string read-only one of `NotifyConst`
---@field evParam any[] read-only

--- Named pools of scene objects for the scripts, and one pool of plain objects for each type.
---@class ClientFramework.ObjectPoolManager : Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager
ClientFramework.ObjectPoolManager = {}

--- Each replaces a pool of that name, whose copies stay as they are. Without `everySize` a pool grows by one.
---@param poolName string
---@param initSize integer
---@param maxSize integer
---@param template Engine.SceneObject
---@return ClientFramework.SceneObjectPool?
function ClientFramework.ObjectPoolManager:CreatePool(poolName, initSize, maxSize, template) end

--- Each replaces a pool of that name, whose copies stay as they are. Without `everySize` a pool grows by one.
---@param poolName string
---@param initSize integer
---@param everySize integer
---@param maxSize integer
---@param template Engine.SceneObject
---@return ClientFramework.SceneObjectPool?
function ClientFramework.ObjectPoolManager:CreatePool(poolName, initSize, everySize, maxSize, template) end

--- Each replaces a pool of that name, whose copies stay as they are. Without `everySize` a pool grows by one.
---@param poolName string
---@param initSize integer
---@param everySize integer
---@param maxSize integer
---@param template Engine.SceneObject
---@param poolRoot Engine.Transform?
---@return ClientFramework.SceneObjectPool
function ClientFramework.ObjectPoolManager:CreatePoolWithRoot(poolName, initSize, everySize, maxSize, template, poolRoot) end

---@param poolName string
---@return ClientFramework.SceneObjectPool?
function ClientFramework.ObjectPoolManager:GetPool(poolName) end

--- These log an unknown name, an empty pool or a missing object, and change nothing then.
---@param poolName string
---@return Engine.SceneObject?
function ClientFramework.ObjectPoolManager:Get(poolName) end

--- These log an unknown name, an empty pool or a missing object, and change nothing then.
---@param poolName string
---@param go any
---@param setParent boolean?
function ClientFramework.ObjectPoolManager:Release(poolName, go, setParent) end

--- These log an unknown name, an empty pool or a missing object, and change nothing then.
---@param poolName string
function ClientFramework.ObjectPoolManager:ReleasePool(poolName) end

--- Opens bundles with their dependencies, takes assets out of them, and closes the ones that lie idle.
---
--- Bundles are counted, but the counts do not balance: a dependency gains a reference for every way in which it is
--- reached, and none when it is first opened over frames. Scripts rely on the numbers as they are.
---@class ClientFramework.ResourceManager : Game.Helper.MonoSingleton_ClientFramework_ResourceManager
---@field m_AssetBundleManifest Engine.BundleManifest? static
---@field m_AssetBundleNameList string[]? static
---@field m_Dependencies table<string, string[]> static
ClientFramework.ResourceManager = {}

--- Loads the manifest over frames and then calls `callback`; at once when it is there already.
---@param manifestName string
---@param callback function?
function ClientFramework.ResourceManager:Initialize(manifestName, callback) end

function ClientFramework.ResourceManager:SetNeedReloadManifest() end

--- The record under exactly this name, provided that its dependencies have theirs.
---@param assetBundleName string
---@return ClientFramework.AssetBundleInfo?
function ClientFramework.ResourceManager:GetLoadedAssetBundle(assetBundleName) end

--- `refCount` is the count of a new record; one that is there keeps its own.
---@param assetBundleName string
---@param refCount integer `refCount` is the count of a new record; one that is there keeps its own.
---@return ClientFramework.AssetBundleInfo?
function ClientFramework.ResourceManager:LoadAssetBundle(assetBundleName, refCount) end

--- By the exact name.
---@param assetBundleName string
---@param refCount integer
---@return ClientFramework.AssetBundleInfo?
function ClientFramework.ResourceManager:LoadABNoDependencies(assetBundleName, refCount) end

function ClientFramework.ResourceManager:LoadAllAssetBundle() end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@param type table|string
---@return Engine.Object?
function ClientFramework.ResourceManager:Load(assetBundleName, assetName, type) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.Object?
function ClientFramework.ResourceManager:LoadObject(assetBundleName, assetName) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.SceneObject?
function ClientFramework.ResourceManager:LoadPrefab(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadPrefabAsyn(abName, names, func) end

---@param abName string
---@param name string
---@param func function?
function ClientFramework.ResourceManager:LoadPrefabAsyn(abName, name, func) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.Sprite?
function ClientFramework.ResourceManager:LoadSprite(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadSpriteAsyn(abName, names, func) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.Texture?
function ClientFramework.ResourceManager:LoadTexture(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadTextureAsyn(abName, names, func) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.Material?
function ClientFramework.ResourceManager:LoadMaterial(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadMaterialAsyn(abName, names, func) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.Shader?
function ClientFramework.ResourceManager:LoadShader(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadShaderAsyn(abName, names, func) end

--- Each asset that loads is one reference to its bundle.
---@param assetBundleName string
---@param assetName string
---@return Engine.AudioClip?
function ClientFramework.ResourceManager:LoadAudioClip(assetBundleName, assetName) end

---@param abName string
---@param names string[]
---@param func function?
function ClientFramework.ResourceManager:LoadAudioClipAsyn(abName, names, func) end

--- Opens the bundle of a scene, and gives `func` no assets.
---@param sceneName string
---@param func function?
function ClientFramework.ResourceManager:PreloadScenePrefabAsyn(sceneName, func) end

--- Reports to "GameApp.SetLoadingProgress" in steps of 0.02 a frame, and calls `func` once the scene is open.
--- Until the scene has been read, its bundle and their dependencies stay open whatever their counts.
---@param sceneName string
---@param func function?
---@param loadType Engine.SceneMode
function ClientFramework.ResourceManager:LoadSceneAsyn(sceneName, func, loadType) end

--- Takes one reference from the bundle and from each of its dependencies.
---@param abName string
---@param isThorough boolean?
function ClientFramework.ResourceManager:UnloadAssetBundle(abName, isThorough) end

--- Takes all references from the bundle alone.
---@param abName string
function ClientFramework.ResourceManager:SafeUnloadAssetBundle(abName) end

--- Closes the bundles without references now, however recently they were used.
function ClientFramework.ResourceManager:UnloadUselessAssetBundles() end

--- Closes the bundle of this exact name and destroys its assets, whoever holds them. Requests still waiting for it
--- open it again.
---@param assetBundleName string
---@return boolean
function ClientFramework.ResourceManager:UnloadAssetBundleImmediately(assetBundleName) end

--- Logs every record with its count.
function ClientFramework.ResourceManager:Dump() end

--- Copies of one scene object, waiting inactive to be taken. The copy given back last is taken first.
---@class ClientFramework.SceneObjectPool : Engine.Object
ClientFramework.SceneObjectPool = {}

--- Makes `initCount` copies under `pool` now, and `everySize` more whenever it is found empty.
--- `maxSize` limits nothing.
---@param poolName string
---@param poolObjectPrefab Engine.SceneObject
---@param initCount integer
---@param everySize integer
---@param maxSize integer `maxSize` limits nothing.
---@param pool Engine.Transform?
---@return ClientFramework.SceneObjectPool?
function ClientFramework.SceneObjectPool.New(poolName, poolObjectPrefab, initCount, everySize, maxSize, pool) end

--- An activated copy; null when the pool is empty and does not grow.
---@return Engine.SceneObject?
function ClientFramework.SceneObjectPool:NextAvailableObject() end

--- `pool` must be this pool's name, and `po` no template: neither an asset nor the object that this pool copies.
--- Without `setParent` the object waits where it is.
---@param pool string `pool` must be this pool's name, and `po` no template: neither an asset nor the object that this pool copies.
---@param po Engine.SceneObject
---@param setParent boolean
function ClientFramework.SceneObjectPool:ReturnObjectToPool(pool, po, setParent) end

--- Destroys the waiting copies.
function ClientFramework.SceneObjectPool:Release() end

--- The six channels with their switches and players, and the sound table "audio.zqt". It is made from the built-in
--- template "SoundManager". A sound replaces what its channel plays, or as an overlay runs on a copy of the player.
---
--- What plays gives the name of the object that plays it, and an empty text when nothing does; what stops always
--- gives the empty text.
---@class ClientFramework.SoundManager : Game.Helper.MonoSingleton_ClientFramework_SoundManager
---@field OnSwitchChanged Engine.Event static Raised after a switch was set. `UnInit` drops its listeners, and `Init` brings the players back.
---@field MainVoice number The master factor. It reaches a channel with that channel's next `SetChannelVolume`. Neither factor takes a NaN.
---@field SoundVoice number The factor of `PlaySound`.
---@field AudioSwitches table<ClientFramework.SoundManager.AudioType, boolean> read-only
---@field AudioRoot Engine.Transform? read-only The parent of the players and the overlays.
ClientFramework.SoundManager = {}

---@param type ClientFramework.SoundManager.AudioType
---@param isEnable boolean
function ClientFramework.SoundManager:SetAudioSwitch(type, isEnable) end

---@param id integer
---@return string
function ClientFramework.SoundManager:Play(id) end

---@param type ClientFramework.SoundManager.AudioType
---@param audioClip Engine.AudioClip?
---@return string
function ClientFramework.SoundManager:PlayAudio(type, audioClip) end

--- The channel's player takes the clip even while it is off, so that switching the music on starts it.
---@param type ClientFramework.SoundManager.AudioType
---@param audioClip Engine.AudioClip?
---@param isOverlay boolean
---@return string
function ClientFramework.SoundManager:PlayAudioClip(type, audioClip, isOverlay) end

--- Plays on any source, over what it plays unless it loops.
---@param source Engine.AudioSource?
---@param clip Engine.AudioClip?
---@param volume number
function ClientFramework.SoundManager:PlaySound(source, clip, volume) end

---@param id integer
---@return string
function ClientFramework.SoundManager:Stop(id) end

---@param type ClientFramework.SoundManager.AudioType
---@param audioClip Engine.AudioClip?
---@param isOverlay boolean
---@return string
function ClientFramework.SoundManager:StopAudio(type, audioClip, isOverlay) end

---@param type ClientFramework.SoundManager.AudioType
function ClientFramework.SoundManager:StopSound(type) end

function ClientFramework.SoundManager:StopAllSound() end

--- Multiplies a channel's volume by `newVolume` for `waitTime` seconds.
---@param type ClientFramework.SoundManager.AudioType
---@param newVolume number
---@param waitTime number
function ClientFramework.SoundManager:SetVolume(type, newVolume, waitTime) end

---@param type ClientFramework.SoundManager.AudioType
---@param volume number
function ClientFramework.SoundManager:SetChannelVolume(type, volume) end

--- Null for what is no channel.
---@param audioType ClientFramework.SoundManager.AudioType
---@return Game.Audio.AudioSourceAgent?
function ClientFramework.SoundManager:GetSourceAgent(audioType) end

--- A player or an overlay, or null.
---@param name string?
---@return Engine.SceneObject?
function ClientFramework.SoundManager:GetAudioObject(name) end

--- A sound that fails to load is not tried again.
---@param id integer
---@return Engine.AudioClip?
function ClientFramework.SoundManager:GetAudioClip(id) end

---@param abName string
---@param clipName string
---@return Engine.AudioClip?
function ClientFramework.SoundManager:GetAudioClipByName(abName, clipName) end

function ClientFramework.SoundManager:ClearNameCaches() end

--- A request to `ThreadManager`.
---@class ClientFramework.ThreadEvent
---@field Key string "UpdateDownload" or "UpLoad"; any other request is dropped.
---@field evParams any[] Of a download: the folder's address, the file's path below it and below the download folder, and a version text. Of an upload: the address and the local file's path.
ClientFramework.ThreadEvent = {}

---@return ClientFramework.ThreadEvent
function ClientFramework.ThreadEvent.New() end

--- Downloads files into the folder "Patch" of the temporary cache, where each appears whole or not at all. On the main
--- thread it reports "UpdateProgress" {file, speed text, bytes so far} and, whatever the outcome, "UpdateDownload"
--- {file}. An upload posts a file's bytes, which the server must answer within 20 seconds. It reports "UpLoadProgress"
--- {speed text, bytes sent} once they are accepted and, whatever the outcome, "UpLoad" {path}. Its destruction cancels
--- its transfers, and no notice follows.
---@class ClientFramework.ThreadManager : Engine.Component
ClientFramework.ThreadManager = {}

--- Any thread. From now on `func` receives every notice, also those of earlier requests.
---@param ev ClientFramework.ThreadEvent
---@param func function?
function ClientFramework.ThreadManager:AddEvent(ev, func) end

--- One entry of `TimerManager`, made by native code.
---@class ClientFramework.TimerInfo : Engine.Object

--- Calls a list of targets at a fixed interval of game time.
---@class ClientFramework.TimerManager : Game.Helper.MonoSingleton_ClientFramework_TimerManager
---@field Interval number In seconds; takes effect at the next `StartTimer`. NaN is an error, as for every delay.
ClientFramework.TimerManager = {}

--- Runs with the next frame and then every `value` seconds; NaN is an error, as for every delay.
---@param value number
function ClientFramework.TimerManager:StartTimer(value) end

function ClientFramework.TimerManager:StopTimer() end

--- A record is listed once.
---@param info ClientFramework.TimerInfo
function ClientFramework.TimerManager:AddTimerEvent(info) end

--- These do nothing for a record that is not listed.
---@param info ClientFramework.TimerInfo?
function ClientFramework.TimerManager:RemoveTimerEvent(info) end

--- These do nothing for a record that is not listed.
---@param info ClientFramework.TimerInfo?
function ClientFramework.TimerManager:StopTimerEvent(info) end

--- Undoes both a pause and a removal that has not been carried out yet; nothing for a record that is not listed.
---@param info ClientFramework.TimerInfo?
function ClientFramework.TimerManager:ResumeTimerEvent(info) end

--- The helper library that scripts and native code share. Main thread only.
---@class ClientFramework.Util
---@field UTC_OFFSET_LOCAL integer|string static, read-only The seconds by which UTC+8, the time of the game's days and dates, is ahead of UTC.
---@field UTCTICK_PER_SECONDS integer|string static, read-only
---@field DAY_SECONDS integer static, read-only
---@field HOUR_SECONDS integer static, read-only
---@field MINUTE_SECONDS integer static, read-only
---@field callNum integer static Grows by one with each step and by one more with each `fRandom`.
---@field NetAvailable boolean static, read-only
---@field IsWifi boolean static, read-only Whether the way out is a local network, wireless or not.
---@field mIsNotchAble boolean static Set by `GetAndroidSafeArea`, and by scripts.
ClientFramework.Util = {}

---@return ClientFramework.Util
function ClientFramework.Util.New() end

--- 0 or false for a text that does not parse.
---@param num string?
---@return integer
function ClientFramework.Util.GetInt(num) end

---@param num string?
---@return integer|string
function ClientFramework.Util.GetLong(num) end

---@param num string?
---@return number
function ClientFramework.Util.GetFloat(num) end

---@param num string?
---@return boolean
function ClientFramework.Util.GetBool(num) end

--- Of a number, a truth value, a numeric text or nil. Halves round to even; what does not fit throws.
---@param o any
---@return integer
function ClientFramework.Util.Int(o) end

---@param o any
---@return integer|string
function ClientFramework.Util.Long(o) end

--- Rounded to two decimals.
---@param o any
---@return number
function ClientFramework.Util.Float(o) end

--- `hexValue` reads 0xRRGGBBAA.
---@param hexValue integer `hexValue` reads 0xRRGGBBAA.
---@return Engine.Color32
function ClientFramework.Util.HexColor32(hexValue) end

---@param hexValue integer
---@return Engine.Color
function ClientFramework.Util.HexColor(hexValue) end

--- The registered class of that name, or null.
---@param typeName string?
---@return table|string?
function ClientFramework.Util.GetType(typeName) end

---@return integer
function ClientFramework.Util.GenerateUniqueID() end

--- Formed in single precision; halves round to even.
---@param s number
---@return integer
function ClientFramework.Util.SecToMs(s) end

---@param ms integer
---@return number
function ClientFramework.Util.MsToSec(ms) end

---@param hour integer
---@return integer
function ClientFramework.Util.Hours2Second(hour) end

---@param min integer
---@return integer
function ClientFramework.Util.Minutes2Seconds(min) end

--- A frame here is one fixed step.
---@param frame integer
---@return number
function ClientFramework.Util.FrameToTime(frame) end

---@param time number
---@return integer
function ClientFramework.Util.TimeToFrame(time) end

--- The server clock, in milliseconds.
---@return integer|string
function ClientFramework.Util.GetTime() end

--- The date and time in UTC+8 at a second counted from 1970 in UTC.
---@param secondsFromUtcStart integer|string
---@return ClientFramework.DateTime
function ClientFramework.Util.ToUtcTime2Local(secondsFromUtcStart) end

--- The second, counted from 1970 in UTC, of a date and time in UTC+8; 0 for one before the start of 1970 in UTC.
---@param dateTime ClientFramework.DateTime
---@return integer
function ClientFramework.Util.ToUtcSeconds(dateTime) end

---@param y integer
---@param m integer
---@param d integer
---@param secondsInDay integer
---@return ClientFramework.DateTime
function ClientFramework.Util.SecondsToDateTime(y, m, d, secondsInDay) end

--- The second at which the day of `utcSec` began, in UTC+8.
---@param utcSec integer|string
---@return integer|string
function ClientFramework.Util.GetZeroBaseSecond(utcSec) end

--- The seconds until the next midnight in UTC+8; a whole day at midnight.
---@param nowSec integer|string
---@return integer
function ClientFramework.Util.GetNewDayDeltaSec(nowSec) end

--- Whether both seconds fall on one day in UTC+8.
---@param secondsFromUtcStart1 integer|string
---@param secondsFromUtcStart2 integer|string
---@return boolean
function ClientFramework.Util.IsSameDay(secondsFromUtcStart1, secondsFromUtcStart2) end

---@param timeSpanSeconds integer|string
---@return boolean
function ClientFramework.Util.IsOverOneDay(timeSpanSeconds) end

--- As "100:01:01".
---@param secs integer|string
---@return string
function ClientFramework.Util.SecondsToTimeText(secs) end

--- From the engine's source. The integer form leaves `max` out; scripts get it when both ends are whole.
---@param nMax integer
---@return integer
function ClientFramework.Util.Random(nMax) end

--- From the engine's source. The integer form leaves `max` out; scripts get it when both ends are whole.
---@param min number
---@param max number
---@return number
function ClientFramework.Util.Random(min, max) end

--- From the same generator: at least 0 and below 1.
---@return number
function ClientFramework.Util.fRandom() end

---@return integer
function ClientFramework.Util.GetSeed() end

---@param seed integer|string
function ClientFramework.Util.ResetSeed(seed) end

---@param source string
---@return string
function ClientFramework.Util.Md5(source) end

--- The digest of the text in lower case.
---@param stringToHash string
---@return string
function ClientFramework.Util.MD5ForPHP(stringToHash) end

---@param file string
---@return string
function ClientFramework.Util.Md5file(file) end

---@param message string
---@return string
function ClientFramework.Util.EncodeBase64(message) end

---@param message string
---@return string
function ClientFramework.Util.DecodeBase64(message) end

--- The cipher travels as Base64. A key is an `RSAKeyValue` element; one that fails the cryptography library's checks
--- (a public exponent of 0, 1 or an even one, private numbers that disagree) is an error that names the check.
---@param str string
---@param publicKey string
---@return string
function ClientFramework.Util.RSAEncrypt(str, publicKey) end

---@param str string
---@param privateKey string
---@return string
function ClientFramework.Util.RSADecrypt(str, privateKey) end

--- Gzip, then Base64.
---@param source string
---@return string
function ClientFramework.Util.Compress(source) end

---@param source string
---@return string
function ClientFramework.Util.Decompress(source) end

---@param infile string
---@param outfile string
function ClientFramework.Util.CompressFile(infile, outfile) end

---@param infile string
---@return string
function ClientFramework.Util.DecompressFile(infile) end

--- UTF-8, unless a byte-order mark names another form.
---@param path string
---@return string
function ClientFramework.Util.GetFileText(path) end

--- One text for each UTF-16 unit.
---@param value string
---@return string[]
function ClientFramework.Util.String2Array(value) end

--- What follows the last "_".
---@param uid string
---@return string
function ClientFramework.Util.Uid(uid) end

--- Like `Format`, but missing arguments up to "{5}" read "NULL", and with none at all `format` stays as it is.
---@param format string
---@param paramList any[]?
---@return string
function ClientFramework.Util.StringFormat(format, paramList) end

--- Like `Format`, but missing arguments up to "{5}" read "NULL", and with none at all `format` stays as it is.
---@param format string
---@param ... any
---@return string
function ClientFramework.Util.StringFormat(format, ...) end

--- 1 for each ASCII character and 2 for every other UTF-16 unit.
---@param str string?
---@return integer
function ClientFramework.Util.GetCharWidth(str) end

---@param str string
---@return string
function ClientFramework.Util.RemoveEmoji(str) end

---@param sourceString string?
---@return string
function ClientFramework.Util.RemoveRichText(sourceString) end

--- Reads "mask_word.zqt", once; the other two do so themselves when they must.
function ClientFramework.Util.MaskWordInit() end

---@param str string?
---@return string
function ClientFramework.Util.MaskWordProcess(str) end

--- Whether there is a text and it holds no masked word.
---@param str string?
---@return boolean
function ClientFramework.Util.MaskWordCheck(str) end

--- The text with its inline tags replaced by their placeholders.
---@param sourceString string?
---@param fontSize integer
---@return string
function ClientFramework.Util.GetEmojiText(sourceString, fontSize) end

--- The object of the first collider under a screen point.
---@param camera Engine.Camera?
---@param screenPos Engine.Vector2
---@return Engine.SceneObject?
function ClientFramework.Util.CameraScreenPointToRay(camera, screenPos) end

--- The object of the first collider under a screen point.
---@param camera Engine.Camera?
---@param screenPos Engine.Vector3
---@return Engine.SceneObject?
function ClientFramework.Util.CameraScreenPointToRay(camera, screenPos) end

--- The object at a path below `go`, or below its parent.
---@param go Engine.SceneObject|Engine.Component?
---@param subnode string
---@return Engine.SceneObject?
function ClientFramework.Util.Child(go, subnode) end

---@param go Engine.SceneObject|Engine.Component?
---@param subnode string
---@return Engine.SceneObject?
function ClientFramework.Util.Peer(go, subnode) end

--- The first of `parent` and its descendants with that name, depth first.
---@param parent Engine.Transform?
---@param bonePath string?
---@return Engine.Transform?
function ClientFramework.Util.FindChildRecursive(parent, bonePath) end

---@param go Engine.SceneObject|Engine.Component?
function ClientFramework.Util.ClearChild(go) end

--- A root of the active scene, or of the named one.
---@param name string
---@return Engine.SceneObject?
function ClientFramework.Util.GetSceneRootGameObject(name) end

---@param sceneName string
---@param name string
---@return Engine.SceneObject?
function ClientFramework.Util.GetRootGameObjectBySceneName(sceneName, name) end

--- Tells whether such a scene was open.
---@param sceneName string
---@return boolean
function ClientFramework.Util.UnloadSceneByName(sceneName) end

--- Only for objects that have a renderer.
---@param actor Engine.SceneObject|Engine.Component?
---@param layer integer
function ClientFramework.Util.SetLayer(actor, layer) end

--- Switches the renderers.
---@param objHolder Engine.SceneObject|Engine.Component?
---@param isShow boolean
function ClientFramework.Util.SetGameObjectVisible(objHolder, isShow) end

--- Adds `order` to each renderer's own.
---@param objHolder Engine.SceneObject|Engine.Component?
---@param order integer
function ClientFramework.Util.SetRendererSortingOrder(objHolder, order) end

--- Only for skinned meshes.
---@param objHolder Engine.SceneObject|Engine.Component?
---@param material Engine.Material?
function ClientFramework.Util.SetRendererMaterial(objHolder, material) end

---@param spHolder Engine.SceneObject|Engine.Component?
---@param img Engine.Sprite?
function ClientFramework.Util.SpriteRendererSetSprite(spHolder, img) end

---@param trHolder Engine.SceneObject|Engine.Component?
function ClientFramework.Util.ClearTrailRenderer(trHolder) end

---@param img Engine.SceneObject|Engine.Component?
---@param isShow boolean
function ClientFramework.Util.ShowChildrenImage(img, isShow) end

---@param sprite Engine.Sprite?
---@return Engine.Texture?
function ClientFramework.Util.TextureFromSprite(sprite) end

--- Turned by `trans`, but not scaled; without one the answer is forward.
---@param direction Engine.Vector3
---@param trans Engine.Transform?
---@return Engine.Vector3
function ClientFramework.Util.TransformDirection(direction, trans) end

---@param canvas Engine.SceneObject|Engine.Component?
---@param camera Engine.Camera?
---@param posX number
---@param posY number
---@param posZ number
---@return number
---@return number
function ClientFramework.Util.WorldToCanvasPositionEx(canvas, camera, posX, posY, posZ) end

---@param root Engine.SceneObject|Engine.Component?
---@param child Engine.SceneObject|Engine.Component?
---@return number
---@return number
---@return number
function ClientFramework.Util.CalculateRelativeRectTransformBoundsEx(root, child) end

---@param bounds Engine.Bounds
---@param side integer
---@param addOffset number
---@return number
---@return number
function ClientFramework.Util.GetBoundsOffsetEx(bounds, side, addOffset) end

--- Where a point of the world shows on a canvas that covers the camera's view; the origin when either is null.
---@param canvas Engine.SceneObject|Engine.Component?
---@param camera Engine.Camera?
---@param position Engine.Vector3
---@return Engine.Vector2
function ClientFramework.Util.WorldToCanvasPosition(canvas, camera, position) end

--- The box around the corners of `child` in the space of `root`; empty unless `child` is a rectangle.
---@param root Engine.SceneObject|Engine.Component?
---@param child Engine.SceneObject|Engine.Component?
---@return Engine.Bounds
function ClientFramework.Util.CalculateRelativeRectTransformBounds(root, child) end

--- From a `UISide` of the bounds, moved outwards by `addOffset`, to their centre.
---@param bounds Engine.Bounds
---@param side integer
---@param addOffset number
---@return Engine.Vector2
function ClientFramework.Util.GetBoundsOffset(bounds, side, addOffset) end

--- Puts a side of `src` against a side of `tar`.
---@param src Engine.RectTransform?
---@param srcSide integer
---@param tar Engine.RectTransform?
---@param tarSide integer
---@param canvas Engine.SceneObject|Engine.Component?
---@param addOffset number
function ClientFramework.Util.AnchorTo(src, srcSide, tar, tarSide, canvas, addOffset) end

--- Moves `target` back inside an area that is centred on the canvas, and tells whether it had to.
---@param target Engine.RectTransform
---@param area Engine.Rect
---@param canvas Engine.SceneObject|Engine.Component?
---@return boolean
function ClientFramework.Util.SetUIArea(target, area, canvas) end

--- Shows as much of `value` as fits, ending in "…" when that is not all.
---@param textComponent Engine.Text?
---@param value string
function ClientFramework.Util.SetTextWithEllipsis(textComponent, value) end

--- Drops `customId` on the first drop target under a screen point, and tells whether there was one.
---@param screenPos Engine.Vector2
---@param customId integer
---@return boolean
function ClientFramework.Util.FireUIDroperEvent(screenPos, customId) end

--- Drops `customId` on the first drop target under a screen point, and tells whether there was one.
---@param screenPos Engine.Vector3
---@param customId integer
---@return boolean
function ClientFramework.Util.FireUIDroperEvent(screenPos, customId) end

--- Drops `customId` on the first drop target under a screen point, and tells whether there was one.
---@param x number
---@param y number
---@param customId integer
---@return boolean
function ClientFramework.Util.FireUIDroperEvent(x, y, customId) end

---@param touchpos Engine.Vector2
---@param touchType integer
function ClientFramework.Util.PlayTouchEffect(touchpos, touchType) end

--- Every tween with that id, which must read as an integer.
---@param targetOrId string
function ClientFramework.Util.TweenPlay(targetOrId) end

---@param targetOrId string
function ClientFramework.Util.TweenPause(targetOrId) end

---@param callBack function?
---@param complete function?
---@param startValue number
---@param endValue number
---@param duration number
---@return Engine.Tween
function ClientFramework.Util.TweenTo(callBack, complete, startValue, endValue, duration) end

--- Of the first touch; the origin when there is none.
---@return Engine.Vector3
function ClientFramework.Util.GetTouchPos() end

---@return string
function ClientFramework.Util.AppContentPath() end

--- The host activity's "flag#left#top#right#bottom"; throws when the host fails.
---@return string
function ClientFramework.Util.NotchScreen() end

--- The notch's insets as the edges of a rectangle, asked once for each orientation.
---@param screenOrientation Engine.ScreenOrientation
---@return Engine.Rect
function ClientFramework.Util.GetAndroidSafeArea(screenOrientation) end

--- The first of those insets that is positive, or 0.
---@param rect Engine.Rect
---@return number
function ClientFramework.Util.FindNotchHight(rect) end

function ClientFramework.Util.QuitGame() end

--- This build knows no store page.
function ClientFramework.Util.GotoMarket() end

--- With arguments, `str` is a format.
---@param str any
---@param args any[]?
function ClientFramework.Util.Log(str, args) end

--- With arguments, `str` is a format.
---@param str any
---@param ... any
function ClientFramework.Util.Log(str, ...) end

---@param str any
---@param args any[]?
function ClientFramework.Util.LogWarning(str, args) end

---@param str any
---@param ... any
function ClientFramework.Util.LogWarning(str, ...) end

---@param str any
---@param args any[]?
function ClientFramework.Util.LogError(str, args) end

---@param str any
---@param ... any
function ClientFramework.Util.LogError(str, ...) end

--- These let a view hear the facade's messages of these names, or stop hearing them.
---@param view ClientFramework.View
---@param messages string[]?
function ClientFramework.Util.RegisterMessage(view, messages) end

--- These let a view hear the facade's messages of these names, or stop hearing them.
---@param view ClientFramework.View
---@param messages string[]?
function ClientFramework.Util.RemoveMessage(view, messages) end

--- Calls the script function `module.func`; see `LuaManager:CallFunction`.
---@param module string
---@param func string
---@param args any[]?
function ClientFramework.Util.CallMethod(module, func, args) end

--- Calls the script function `module.func`; see `LuaManager:CallFunction`.
---@param module string
---@param func string
---@param ... any
function ClientFramework.Util.CallMethod(module, func, ...) end

--- Unloads the assets that nothing holds and collects the scripts' garbage.
function ClientFramework.Util.ClearMemory() end

--- A component that hears the facade's messages of the names it is registered for.
---@class ClientFramework.View : Engine.Component
ClientFramework.View = {}

--- Base of the components that play clips on their object's tree, in the frame's animation phase.
--- The events that a step passes are called after it, with the pose in place.
---@class ClipPlayer : Engine.Component

--- Plays clips by name. The operations that start one do nothing, and tell so, for a name that has no state.
--- Disabling it stops every clip.
---@class Engine.Animation : ClipPlayer
---@field defaultClip string The name of a state; empty for none.
---@field playAutomatically boolean Whether the default clip starts when it is enabled. A default clip that is named later in that frame still does.
---@field states (Engine.AnimationState?)[] read-only
---@field isPlaying boolean read-only
Engine.Animation = {}

--- Gives the clip a state of its name, in place of one that has that name already.
---@param clip Engine.AnimationClip
function Engine.Animation:AddClip(clip) end

--- Null when there is none.
---@param clip string
---@return Engine.AnimationState?
function Engine.Animation:GetState(clip) end

---@param clip string
---@return boolean
function Engine.Animation:IsPlaying(clip) end

--- Starts a clip at full weight. One that is playing goes on from where it is.
---@param clip string
---@param mode Engine.PlayMode?
---@return boolean
function Engine.Animation:Play(clip, mode) end

--- Fades a clip in and the others out over `seconds` of game time, whatever their speeds.
---@param clip string
---@param seconds number?
---@param mode Engine.PlayMode?
---@return boolean
function Engine.Animation:CrossFade(clip, seconds, mode) end

--- Plays a clip once the clips that have an end, and those queued before it, have reached it.
---@param clip string
---@param mode Engine.PlayMode?
---@return boolean
function Engine.Animation:PlayQueued(clip, mode) end

--- Stops and rewinds a clip, and takes it off the queue. The objects stay as they are.
---@param clip string?
function Engine.Animation:Stop(clip) end

--- Keyed movement of a tree of objects, with events along the way. Times are in seconds.
---@class Engine.AnimationClip : Engine.Asset
---@field wrapMode Engine.WrapMode What its states begin with.
---@field length number read-only Up to the last key or event.
Engine.AnimationClip = {}

--- How one `Animation` plays one of its clips. Setters throw for a value that is not finite.
---@class Engine.AnimationState : Engine.Object
---@field name string read-only
---@field clip Engine.AnimationClip? read-only
---@field length number read-only
---@field isPlaying boolean read-only
---@field weight number read-only Its share of the pose, 0..1.
---@field time number Seconds into the clip; it goes on counting over the laps. Stopping sets it back to 0.
---@field normalizedTime number The same in lengths of the clip.
---@field speed number 0 freezes it. Below 0 it runs backwards, and starts at its end.
---@field wrapMode Engine.WrapMode
---@field layer integer A clip on a higher layer covers those below, which go on and show again when it ends.
Engine.AnimationState = {}

--- Plays clips by state machines that follow named parameters. Disabling it takes every layer back to its first state.
--- An unknown layer, state or parameter throws.
---@class Engine.Animator : ClipPlayer
---@field speed number Scales the time of all clips and transitions.
---@field layerCount integer read-only
Engine.Animator = {}

---@param text string
---@return integer
function Engine.Animator.StringToHash(text) end

--- During a transition, the state that it leaves.
---@param layer integer
---@return Engine.AnimatorStateInfo
function Engine.Animator:GetCurrentStateInfo(layer) end

--- The state that the running transition goes to.
---@param layer integer
---@return Engine.AnimatorStateInfo
function Engine.Animator:GetNextStateInfo(layer) end

---@param layer integer
---@return boolean
function Engine.Animator:IsInTransition(layer) end

--- Starts a state, given by name or full path, from its beginning, in the first layer that has it.
---@param state string
function Engine.Animator:Play(state) end

---@param state string
---@param seconds number
function Engine.Animator:CrossFade(state, seconds) end

---@param parameter string
---@return number
function Engine.Animator:GetFloat(parameter) end

---@param parameter string
---@param value number
function Engine.Animator:SetFloat(parameter, value) end

---@param parameter string
---@return boolean
function Engine.Animator:GetBool(parameter) end

---@param parameter string
---@param on boolean
function Engine.Animator:SetBool(parameter, on) end

--- A trigger stays set until a transition that tests it is taken.
---@param trigger string
function Engine.Animator:SetTrigger(trigger) end

---@param trigger string
function Engine.Animator:ResetTrigger(trigger) end

--- Where a layer of an animator is; all zero for no state. The hashes are those of `Animator.StringToHash`.
---@class Engine.AnimatorStateInfo
---@field fullPathHash integer read-only Of "layer.state".
---@field nameHash integer read-only
---@field length number read-only
---@field normalizedTime number read-only How many lengths it has run.
Engine.AnimatorStateInfo = {}

--- Whether that is the state's name or its full path.
---@param name string
---@return boolean
function Engine.AnimatorStateInfo:IsName(name) end

--- The running application: its identity, its folders and its life. Folder paths are absolute and do not end in "/".
---@class Engine.Application
---@field platform Engine.Platform static, read-only
---@field isEditor boolean static, read-only
---@field isMobilePlatform boolean static, read-only
---@field version string static, read-only
---@field dataPath string static, read-only The package.
---@field streamingAssetsPath string static, read-only Where the package's content lies; on android an address inside the zip file, which bundles and files open as they open a path.
---@field persistentDataPath string static, read-only
---@field temporaryCachePath string static, read-only
---@field reachability Engine.Reachability static, read-only A local network while any interface is up, loopback included: the servers may run on this machine.
---@field paused boolean static, read-only Whether the application is in the background.
---@field targetFrameRate integer static Frames per second; zero or less follows the display.
---@field runInBackground boolean static Whether frames go on while the application is paused.
---@field loadingPriority Engine.LoadingPriority static
Engine.Application = {}

--- Ends the application after the current frame.
function Engine.Application.Quit() end

--- Content that objects share: a texture, a sound, a template. It stays for as long as its bundle, a component or a
--- script holds it.
---@class Engine.Asset : Engine.Object
---@field name string
Engine.Asset = {}

--- Destroys it although it is held: references read as null from now on.
function Engine.Asset:Destroy() end

--- An open bundle: a zip file of assets. It stays open until `Unload`, and holds the assets that were loaded from it.
---
--- An asset is named by its file name, in any letter case, with or without the extension; "hero/idle" is a part of
--- the file "hero". A template is asked for as `SceneObject`, anything at all as `Object`. The bundles that an asset
--- refers to must be open when it is loaded.
---@class Engine.AssetBundle : Engine.Object
---@field name string read-only Its path in the package, wherever the file lies now.
---@field assetNames string[] read-only
Engine.AssetBundle = {}

--- Opens the bundle at a path, or at an address inside the android package. Null when there is no such file, or
--- after an error entry when it is damaged.
---@param address string
---@return Engine.AssetBundle?
function Engine.AssetBundle.Open(address) end

---@param address string
---@return Engine.BundleRequest?
function Engine.AssetBundle.OpenAsync(address) end

--- The open bundle of a name such as "ui/common.bundle"; of several, the newest.
---@param name string
---@return Engine.AssetBundle?
function Engine.AssetBundle.Find(name) end

--- Lets go of all assets of the open bundles and the built-in resources: those that nobody else holds are freed.
function Engine.AssetBundle.UnloadUnusedAssets() end

---@param assetName string
---@return boolean
function Engine.AssetBundle:Contains(assetName) end

--- Null when there is no such asset of that type, or after an error entry when its content is bad.
---@param name string
---@param type table|string?
---@return Engine.Object?
function Engine.AssetBundle:LoadAsset(name, type) end

---@param name string
---@param type table|string?
---@return Engine.AssetRequest?
function Engine.AssetBundle:LoadAssetAsync(name, type) end

--- Closes the bundle. Its assets are destroyed with it, or else stay for as long as somebody holds them.
---@param withAssets boolean
function Engine.AssetBundle:Unload(withAssets) end

--- An asset that is being loaded over frames.
---@class Engine.AssetRequest : Engine.Operation
---@field asset Engine.Object? read-only Null until it is done, when `LoadAsset` would have given null, and when the bundle was unloaded meanwhile.
Engine.AssetRequest = {}

--- A sound, kept as its file until it is heard: a short one is then decoded whole, a long one streams as it plays.
---@class Engine.AudioClip : Engine.Asset
---@field length number read-only In seconds.
Engine.AudioClip = {}

--- The ears for spatial sources. The one enabled last hears; without any, they are heard from the world's origin.
---@class Engine.AudioListener : Engine.Component
Engine.AudioListener = {}

--- A volume that the sources which name it share. It feeds the groups on the objects above its own.
---@class Engine.AudioMixerGroup : Engine.Component
---@field volume number 0 to 1.
---@field mute boolean
Engine.AudioMixerGroup = {}

--- Plays its clip, and any number of one-shots over it, while it is active and enabled. Sound runs on unscaled time.
--- A change to a field is heard from the end of the frame on; a change of `clip` with the next `Play`.
---@class Engine.AudioSource : Engine.Component
---@field clip Engine.AudioClip?
---@field mixerGroup Engine.AudioMixerGroup?
---@field playOnEnable boolean
---@field loop boolean One-shots never loop.
---@field mute boolean
---@field volume number 0 to 1. A NaN is refused with a warning, as it is for the pitch.
---@field pitch number A factor on the speed.
---@field spatial boolean Whether a mono clip is heard from the object's place, and not just as it is.
---@field minDistance number Beyond this distance a spatial source fades, to half the volume at twice the distance.
---@field dopplerLevel number How strongly its motion relative to the listener bends a spatial source's pitch.
---@field isPlaying boolean read-only Whether the clip or a one-shot is running.
Engine.AudioSource = {}

--- Plays `clip` from its start; without one it only ends the last.
function Engine.AudioSource:Play() end

--- `volumeScale` multiplies `volume`. Does nothing for a null clip; a NaN scale is refused, and 1 taken.
---@param shot Engine.AudioClip?
---@param volumeScale number? `volumeScale` multiplies `volume`.
function Engine.AudioSource:PlayOneShot(shot, volumeScale) end

--- Ends the one-shots too.
function Engine.AudioSource:Stop() end

--- Holds everything that it plays until `Resume`, `Play` or `PlayOneShot`.
function Engine.AudioSource:Pause() end

function Engine.AudioSource:Resume() end

--- What comes with an arrow key.
---@class Engine.AxisEventData : Engine.BaseEventData
---@field direction Engine.MoveDirection
---@field moveVector Engine.Vector2 read-only The direction as a unit vector.
Engine.AxisEventData = {}

---@return Engine.AxisEventData?
function Engine.AxisEventData.New() end

--- What comes with a selection or key event.
---@class Engine.BaseEventData : Engine.Object
---@field used boolean Set by a handler of `OnUpdateSelected` that reads the keyboard itself: no move, submit or cancel follows.
Engine.BaseEventData = {}

---@return Engine.BaseEventData?
function Engine.BaseEventData.New() end

--- A box along the axes. Its faces count as inside.
---@class Engine.Bounds
---@field center Engine.Vector3
---@field extents Engine.Vector3 Half the size.
---@field size Engine.Vector3 read-only
---@field min Engine.Vector3 read-only
---@field max Engine.Vector3 read-only
Engine.Bounds = {}

---@return Engine.Bounds
function Engine.Bounds.New() end

---@param middle Engine.Vector3
---@param fullSize Engine.Vector3
---@return Engine.Bounds
function Engine.Bounds.New(middle, fullSize) end

---@return Engine.Bounds
function Engine.Bounds:Clone() end

---@param point Engine.Vector3
---@return boolean
function Engine.Bounds:Contains(point) end

---@param other Engine.Bounds
---@return boolean
function Engine.Bounds:Intersects(other) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Bounds:ClosestPoint(point) end

--- How far along the ray it enters the box: negative when it starts inside, nothing when it misses.
---@param ray Engine.Ray
---@return number?
function Engine.Bounds:Raycast(ray) end

--- Grows just enough to hold the point.
---@param point Engine.Vector3
function Engine.Bounds:Encapsulate(point) end

---@class Engine.BoxCollider : Engine.Collider
---@field center Engine.Vector3
---@field size Engine.Vector3
Engine.BoxCollider = {}

---@class Engine.BoxCollider2D : Engine.Collider2D
---@field size Engine.Vector2
Engine.BoxCollider2D = {}

--- The resources that belong to the application: the folder "builtin" beside the executable.
---@class Engine.BuiltIn
Engine.BuiltIn = {}

--- The asset at a path such as "Update/UpdateWindow", in any letter case, with or without its extension; a template
--- is asked for as `SceneObject`. Null when there is none, or after an error entry when its content is bad.
---@param path string
---@param type table|string?
---@return Engine.Object?
function Engine.BuiltIn.Load(path, type) end

--- The asset "AssetBundleManifest" of the bundle "StreamingAssets": the package's asset bundles by their full names,
--- such as "ui/common.bundle". An unknown bundle has no dependencies and an empty hash.
---@class Engine.BundleManifest : Engine.Asset
---@field bundleNames string[] read-only Sorted.
Engine.BundleManifest = {}

---@param bundle string
---@return string[]
function Engine.BundleManifest:DirectDependencies(bundle) end

--- The direct ones, then theirs and so on, each once.
---@param bundle string
---@return string[]
function Engine.BundleManifest:AllDependencies(bundle) end

--- Changes whenever the bundle's bytes do.
---@param bundle string
---@return string
function Engine.BundleManifest:HashOf(bundle) end

--- A bundle that is being opened in the background.
---@class Engine.BundleRequest : Engine.Operation
---@field bundle Engine.AssetBundle? read-only Null until it is done, and when `Open` would have given null. The bundle counts as open only from the first call on, so a request whose result is not wanted after all can simply be dropped.
Engine.BundleRequest = {}

---@class Engine.Button : Engine.Selectable
---@field onClick Engine.Event Raised by a click, and by the return key while it is selected.
Engine.Button = {}

---@param event Engine.PointerEventData
function Engine.Button:OnPointerClick(event) end

--- Draws what lies along its transform's forward axis, over the whole screen or its target texture.
--- Screen points are pixels and viewport points fractions, from the bottom left; their z is the distance in front of
--- it.
---@class Engine.Camera : Engine.Component
---@field main Engine.Camera? static, read-only The first enabled camera whose object is tagged "MainCamera", or null.
---@field orthographic boolean
---@field orthographicSize number Half the height of an orthographic view.
---@field fieldOfView number Vertical, in degrees.
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number A higher depth draws later.
---@field cullingMask integer One bit for each layer that it draws.
---@field clearMode Engine.ClearMode
---@field backgroundColor Engine.Color
---@field targetTexture Engine.RenderTexture?
---@field pixelWidth integer read-only
---@field pixelHeight integer read-only
---@field aspect number read-only
---@field worldToCameraMatrix Engine.Matrix4 read-only Into view space, which looks down -z.
---@field projectionMatrix Engine.Matrix4
Engine.Camera = {}

function Engine.Camera:ResetProjectionMatrix() end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToViewportPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:WorldToScreenPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ViewportToWorldPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ScreenToWorldPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ScreenToViewportPoint(point) end

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Camera:ViewportToScreenPoint(point) end

--- The ray from the near plane through a point, whose z does not count.
---@param point Engine.Vector3
---@return Engine.Ray
function Engine.Camera:ViewportPointToRay(point) end

---@param point Engine.Vector3
---@return Engine.Ray
function Engine.Camera:ScreenPointToRay(point) end

--- Draws the graphics on and below its object, parents before their children.
---
--- A root canvas, one without another above it, fits its rectangle to the screen: over everything else, with the
--- screen's pixels as its world, or in front of its camera. A nested canvas may sort its part of the tree by itself.
---@class Engine.Canvas : Engine.UiComponent
---@field camera Engine.Camera? The camera of the root canvas; null for an overlay.
---@field planeDistance number How far in front of the camera a root canvas stands.
---@field sortingOrder integer Higher orders draw later, on one scale with those of renderers.
---@field overrideSorting boolean Whether a nested canvas uses its own order. It then also leaves the masks above it.
---@field isRootCanvas boolean read-only
---@field rootCanvas Engine.Canvas read-only
---@field scaleFactor number read-only The pixels that one unit covers.
Engine.Canvas = {}

--- Runs the phase now, for code that needs sizes or meshes before the frame gets there. Within it, it does nothing.
function Engine.Canvas.UpdateNow() end

--- Fades or disables everything on and below its object. Nested groups add up.
---@class Engine.CanvasGroup : Engine.UiComponent
---@field alpha number
---@field blocksRaycasts boolean When false, hit tests pass through.
---@field interactable boolean When false, the controls below take no input.
Engine.CanvasGroup = {}

--- Scales the root canvas on its object with the screen.
---@class Engine.CanvasScaler : Engine.UiComponent
---@field referenceResolution Engine.Vector2 The screen on which one unit is one pixel.
---@field matchWidthOrHeight number At 0 the canvas keeps the reference width, at 1 the reference height.
Engine.CanvasScaler = {}

---@class Engine.CircleCollider2D : Engine.Collider2D
---@field radius number
Engine.CircleCollider2D = {}

--- Gives its object a shape that rays hit and triggers notice, for as long as it is enabled. Nothing is simulated.
---@class Engine.Collider : Engine.Component
---@field isTrigger boolean A trigger reports the colliders that come to overlap it and that leave it. Rays hit it like any other.
---@field onTriggerEnter Engine.Event Both are raised with the other collider, on each of the two, in the fixed step.
---@field onTriggerExit Engine.Event Both are raised with the other collider, on each of the two, in the fixed step.
---@field bounds Engine.Bounds read-only The box in the world around the shape.
Engine.Collider = {}

--- An area in its object's x-y plane, seen along the world's z axis, that point queries find while it is enabled.
---@class Engine.Collider2D : Engine.Component
---@field offset Engine.Vector2 Of the area from the object's origin.
Engine.Collider2D = {}

--- Whether the area covers a point of the world's x-y plane.
---@param point Engine.Vector2
---@return boolean
function Engine.Collider2D:OverlapPoint(point) end

--- Red, green, blue and opacity, each nominally 0..1. Transparent black by default.
---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number
---@field clear Engine.Color static, read-only
---@field white Engine.Color static, read-only
---@field black Engine.Color static, read-only
---@field gray Engine.Color static, read-only
---@field red Engine.Color static, read-only
---@field green Engine.Color static, read-only
---@field blue Engine.Color static, read-only
---@field yellow Engine.Color static, read-only
---@field cyan Engine.Color static, read-only
---@field magenta Engine.Color static, read-only
---@operator add(Engine.Color): Engine.Color
---@operator sub(Engine.Color): Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
Engine.Color = {}

---@return Engine.Color
function Engine.Color.New() end

---@param r number
---@param g number
---@param b number
---@param a number
---@return Engine.Color
function Engine.Color.New(r, g, b, a) end

---@param r number
---@param g number
---@param b number
---@return Engine.Color
function Engine.Color.New(r, g, b) end

---@param bytes Engine.Color32
---@return Engine.Color
function Engine.Color.New(bytes) end

---@return Engine.Color
function Engine.Color:Clone() end

--- Reads `#rgb`, `#rgba`, `#rrggbb`, `#rrggbbaa` or a basic colour name, in any letter case.
---@param text string
---@return Engine.Color?
function Engine.Color.Parse(text) end

--- `t` is clamped to 0..1.
---@param from Engine.Color
---@param to Engine.Color
---@param t number `t` is clamped to 0..1.
---@return Engine.Color
function Engine.Color.Lerp(from, to, t) end

--- A colour in four bytes, as vertices and pixels hold it.
---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
Engine.Color32 = {}

---@return Engine.Color32
function Engine.Color32.New() end

---@param r integer
---@param g integer
---@param b integer
---@param a integer
---@return Engine.Color32
function Engine.Color32.New(r, g, b, a) end

---@param r integer
---@param g integer
---@param b integer
---@return Engine.Color32
function Engine.Color32.New(r, g, b) end

--- Clamps and rounds each channel.
---@param c Engine.Color
---@return Engine.Color32
function Engine.Color32.New(c) end

---@return Engine.Color32
function Engine.Color32:Clone() end

--- The tints of a control's graphic in each state.
---@class Engine.ColorBlock
---@field normal Engine.Color
---@field highlighted Engine.Color
---@field pressed Engine.Color
---@field disabled Engine.Color
Engine.ColorBlock = {}

---@return Engine.ColorBlock
function Engine.ColorBlock.New() end

--- One behaviour of a scene object.
---
--- The constructor runs before the component has an object, and the saved fields arrive after it. The components of
--- a template get no hooks, so a setter must not reach out to a system unless the component `isActiveAndEnabled`.
--- An exception that leaves a hook is logged, and the frame goes on.
---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only True from just before `OnEnable` to just before `OnDisable`.
---@field gameObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field name string
---@field tag string read-only
Engine.Component = {}

--- These search as `SceneObject`'s do, from the component's object.
---@generic T
---@param type T
---@return T?
function Engine.Component:GetComponent(type) end

---@generic T
---@param type T
---@return T[]
function Engine.Component:GetComponents(type) end

--- These search as `SceneObject`'s do, from the component's object.
---@generic T
---@param type T
---@param inactive boolean?
---@return T?
function Engine.Component:GetComponentInChildren(type, inactive) end

---@generic T
---@param type T
---@param inactive boolean?
---@return T[]
function Engine.Component:GetComponentsInChildren(type, inactive) end

--- These search as `SceneObject`'s do, from the component's object.
---@generic T
---@param type T
---@param inactive boolean?
---@return T?
function Engine.Component:GetComponentInParent(type, inactive) end

--- Sizes its rectangle, around the pivot, to what the object's text, image or group asks for.
---@class Engine.ContentSizeFitter : Engine.LayoutComponent
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

--- Lines that last one frame, seen by every camera that draws layer 0.
---@class Engine.DebugLines
---@field visible boolean static Whether the lines show and the gizmo pass runs. Unless set, they do on the editor platforms only.
Engine.DebugLines = {}

--- Between two world points.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@param color Engine.Color
function Engine.DebugLines.Add(from, to, color) end

--- Facts about the machine.
---@class Engine.Device
---@field systemMemorySize integer static, read-only In megabytes.
---@field processorCount integer static, read-only
---@field operatingSystem string static, read-only
Engine.Device = {}

--- The side of an `Event` that does not depend on its arguments; what scripts hold.
---@class Engine.Event : Engine.Object
Engine.Event = {}

---@param fn function?
function Engine.Event:Add(fn) end

---@param fn function?
function Engine.Event:Remove(fn) end

function Engine.Event:Clear() end

--- Turns `Input` into the pointer, drag, scroll and selection events of the UI, early in every frame. Content needs
--- to place nothing for it.
---@class Engine.EventSystem
---@field selected Engine.SceneObject? static The object that gets the keyboard's events, or null. A press elsewhere ends the selection.
---@field dragThreshold number static How many pixels a pressed pointer moves before it drags.
Engine.EventSystem = {}

--- Whether this frame found a finger, or without one any pointer, over a UI object. A finger still counts in the
--- frame in which it lifts, and so does an object that the frame's events have removed.
---@param pointerId integer?
---@return boolean
function Engine.EventSystem.IsPointerOverUi(pointerId) end

--- The UI objects under a screen point, front to back.
---@param screenPoint Engine.Vector2
---@param layerMask integer?
---@return (Engine.SceneObject?)[]
function Engine.EventSystem.RaycastAll(screenPoint, layerMask) end

--- Takes every UI event that reaches its object, so that none goes on to the objects above.
--- A subclass overrides the handlers that it cares for.
---@class Engine.EventTrigger : Engine.Component
Engine.EventTrigger = {}

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnPointerEnter(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnPointerExit(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnPointerDown(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnPointerUp(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnPointerClick(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnInitializePotentialDrag(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnDrag(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnEndDrag(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnDrop(event) end

---@param event Engine.PointerEventData
function Engine.EventTrigger:OnScroll(event) end

---@param event Engine.BaseEventData
function Engine.EventTrigger:OnUpdateSelected(event) end

---@param event Engine.BaseEventData
function Engine.EventTrigger:OnSelect(event) end

---@param event Engine.BaseEventData
function Engine.EventTrigger:OnDeselect(event) end

---@param event Engine.AxisEventData
function Engine.EventTrigger:OnMove(event) end

---@param event Engine.BaseEventData
function Engine.EventTrigger:OnSubmit(event) end

---@param event Engine.BaseEventData
function Engine.EventTrigger:OnCancel(event) end

--- A font file as an asset. The default font supplies the characters that it lacks.
---@class Engine.Font : Engine.Asset
Engine.Font = {}

--- Something that a canvas draws and that pointers hit. By itself it is a rectangle of its colour.
--- A subclass that overrides a hook calls this class's too.
---@class Engine.Graphic : Engine.UiComponent
---@field color Engine.Color
---@field material Engine.Material? Null for the ordinary look.
---@field raycastTarget boolean Whether hit tests find it.
---@field mesh Engine.VertexBuffer read-only As of the last UI phase.
Engine.Graphic = {}

--- Has the mesh, and the choice of texture, made again in the next UI phase.
function Engine.Graphic:SetVerticesDirty() end

--- Copies that stretch a texture over a whole target, where null is the screen. Without a GL context they do nothing.
---@class Engine.Graphics
Engine.Graphics = {}

--- With a material, `source` is its "_MainTex".
---@param source Engine.Texture
---@param destination Engine.RenderTexture?
---@param material Engine.Material??
function Engine.Graphics.Blit(source, destination, material) end

--- Also hands the shader up to eight `offsets`, given in pixels of the source, as `uTaps` and `uTapCount`.
---@param source Engine.Texture
---@param destination Engine.RenderTexture?
---@param material Engine.Material
---@param offsets Engine.Vector2[]
function Engine.Graphics.BlitMultiTap(source, destination, material, offsets) end

--- Puts its children into cells of one size, from the upper left corner on.
---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startAxis Engine.GridAxis `Horizontal` fills row by row, `Vertical` column by column.
---@field constraint Engine.GridConstraint A flexible grid has as many cells along its start axis as fit.
---@field constraintCount integer The fixed number of columns or rows, at least 1.
Engine.GridLayoutGroup = {}

--- From left to right.
---@class Engine.HorizontalLayoutGroup : Engine.LineLayoutGroup
Engine.HorizontalLayoutGroup = {}

--- Shows a sprite, or without one a rectangle of its colour.
---@class Engine.Image : Engine.Graphic
---@field sprite Engine.Sprite?
---@field drawMode Engine.ImageDrawMode
---@field fillAmount number
---@field fillMethod Engine.FillMethod
---@field fillOrigin integer Where the fill begins: see `FillMethod`.
---@field fillClockwise boolean
Engine.Image = {}

--- Gives the rectangle the size of the sprite, if there is one.
function Engine.Image:SetNativeSize() end

--- Base of the components that rework the picture of the camera on their object, in component order, while enabled.
---@class Engine.ImageEffect : Engine.Component

--- What the player does, as it stands for the whole of the current frame. Positions are pixels from the bottom left.
---
--- The left mouse button and finger 0 are one thing. On the editor platforms it shows only as the mouse; elsewhere it
--- is also a touch, and a wheel notch is also a pinch of three frames.
---@class Engine.Input
---@field touches Engine.Touch[] static, read-only In the order in which they began.
---@field touchCount integer static, read-only
---@field mousePosition Engine.Vector2 static, read-only
---@field wheelNotches number static, read-only The notches turned in this frame, positive away from the player.
Engine.Input = {}

--- Throws when there is no touch of that index.
---@param index integer
---@return Engine.Touch
function Engine.Input.GetTouch(index) end

--- Buttons are 0 (left), 1 (right) and 2 (middle).
---@param button integer
---@return boolean
function Engine.Input.GetMouseButton(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonDown(button) end

---@param button integer
---@return boolean
function Engine.Input.GetMouseButtonUp(button) end

--- "Mouse ScrollWheel" is a tenth per notch; any other axis throws.
---@param name string
---@return number
function Engine.Input.GetAxis(name) end

---@param key Engine.Key
---@return boolean
function Engine.Input.GetKey(key) end

---@param key Engine.Key
---@return boolean
function Engine.Input.GetKeyDown(key) end

---@param key Engine.Key
---@return boolean
function Engine.Input.GetKeyUp(key) end

--- One line of text that the player edits while it is selected. Lengths and places count UTF-16 units.
--- Return and a press elsewhere end the editing; escape ends it and brings the earlier text back.
---@class Engine.InputField : Engine.Selectable
---@field textComponent Engine.Text? Shows the part of the text that fits and has the caret in it, without markup.
---@field placeholder Engine.Graphic? Enabled only while the text is empty.
---@field characterLimit integer 0 for none.
---@field text string
---@field caretPosition integer
---@field isFocused boolean read-only
---@field onValidateInput function?
---@field onValueChanged Engine.Event Once for each text typed or pasted, however many characters it has, and for each other edit.
---@field onEndEdit Engine.Event
Engine.InputField = {}

--- Selects it and begins the editing, with the caret at the end.
function Engine.InputField:Activate() end

function Engine.InputField:Deactivate() end

--- The 32 layers that cameras and ray casts select by a mask with one bit for each. A game may name the free ones.
---@class Engine.Layers
Engine.Layers = {}

--- -1 when no layer has that name. At first there are "Default", "Ignore Raycast", "UI" and "UIModel".
---@param name string
---@return integer
function Engine.Layers.NameToLayer(name) end

---@param layer integer
---@return string
function Engine.Layers.LayerToName(layer) end

---@param layer integer
---@param name string
function Engine.Layers.SetName(layer, name) end

--- The layout pass. Once a frame it lays out the trees of groups in which something has changed: all widths first,
--- then the heights, which may depend on them.
---@class Engine.Layout
Engine.Layout = {}

--- Makes the dirty layouts now, for code that needs their sizes before the frame gets there.
function Engine.Layout.Flush() end

--- The base of the components that take part in layouts: it dirties the layout whenever it changes.
---@class Engine.LayoutComponent : Engine.UiComponent

--- Overrides the room that its object's graphic or group asks for. A negative number overrides nothing.
---@class Engine.LayoutElement : Engine.LayoutComponent
---@field ignoreLayout boolean Whether the group above leaves the object alone.
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
Engine.LayoutElement = {}

--- Places its active children, anchoring them to its upper left corner, and asks for the room that they need.
---@class Engine.LayoutGroup : Engine.LayoutComponent
---@field padding Engine.Padding
---@field childAlignment Engine.TextAnchor Where the children go when they do not fill the group.
Engine.LayoutGroup = {}

--- Sunlight along its transform's forward axis. Of several, the first enabled one lights the scene.
---@class Engine.Light : Engine.Component
---@field color Engine.Color
---@field intensity number
Engine.Light = {}

--- Baked light for the renderers that name its index.
---@class Engine.Lightmap
---@field color Engine.Texture? Takes the place of the ambient and the directional light.
---@field direction Engine.Texture? In the directional mode: where the light comes from, as half the direction plus 0.5, and in alpha how much of it a surface catches at the angle that it was baked for.
---@field shadowMask Engine.Texture? Lets the directional light through on top, as far as its red says.
Engine.Lightmap = {}

---@return Engine.Lightmap
function Engine.Lightmap.New() end

--- Lines its children up along one axis. Where it controls their size, each gets its minimum first, then as much of
--- its preferred size as there is room for, then its flexible share of the rest; otherwise they keep their own.
---@class Engine.LineLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field controlChildWidth boolean
---@field controlChildHeight boolean
---@field expandChildWidth boolean Whether every child has a share of the spare room, even if it asks for none.
---@field expandChildHeight boolean
Engine.LineLayoutGroup = {}

--- Draws a band through given points. It passes over a point that is not finite.
---@class Engine.LineRenderer : Engine.Ribbon
---@field useWorldSpace boolean Whether the points are in world space or in the object's own. The width is in world units either way.
---@field positions Engine.Vector3[]
---@field positionCount integer
Engine.LineRenderer = {}

--- Both count from 0, and throw when there is no such point.
---@param index integer
---@return Engine.Vector3
function Engine.LineRenderer:GetPosition(index) end

--- Both count from 0, and throw when there is no such point.
---@param index integer
---@param position Engine.Vector3
function Engine.LineRenderer:SetPosition(index, position) end

--- A shader with values for its properties. What was never set reads as the shader's default, or else as zero.
--- Scripts name a property by its text or by its `Shader.PropertyToID`.
---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader? Without one it draws in magenta.
---@field renderQueue integer Lower queues draw first. Unless it is set to zero or more, the shader's.
---@field color Engine.Color
---@field mainTexture Engine.Texture?
Engine.Material = {}

---@param shader Engine.Shader
---@return Engine.Material?
function Engine.Material.New(shader) end

---@return Engine.Material?
function Engine.Material:Copy() end

--- Whether it has been set, or the shader gives it a default.
---@param property string|integer
---@return boolean
function Engine.Material:HasProperty(property) end

---@param property string|integer
---@return number
function Engine.Material:GetFloat(property) end

---@param property string|integer
---@param value number
function Engine.Material:SetFloat(property, value) end

---@param property string|integer
---@return Engine.Vector4
function Engine.Material:GetVector(property) end

---@param property string|integer
---@param value Engine.Vector4
function Engine.Material:SetVector(property, value) end

---@param property string|integer
---@return Engine.Color
function Engine.Material:GetColor(property) end

---@param property string|integer
---@param value Engine.Color
function Engine.Material:SetColor(property, value) end

--- A texture that is not there samples as white.
---@param property string|integer
---@return Engine.Texture?
function Engine.Material:GetTexture(property) end

---@param property string|integer
---@param texture Engine.Texture?
function Engine.Material:SetTexture(property, texture) end

---@param property string|integer
---@return Engine.Vector2
function Engine.Material:GetTextureOffset(property) end

---@param property string|integer
---@param offset Engine.Vector2
function Engine.Material:SetTextureOffset(property, offset) end

---@param property string|integer
---@return Engine.Vector2
function Engine.Material:GetTextureScale(property) end

---@param property string|integer
---@param scale Engine.Vector2
function Engine.Material:SetTextureScale(property, scale) end

---@param name string|integer
---@param x number
---@param y number
function Engine.Material:SetTextureOffsetEx(name, x, y) end

---@param name string|integer
---@param x number
---@param y number
function Engine.Material:SetTextureScaleEx(name, x, y) end

---@param name string|integer
---@param x number
---@param y number
---@param z number
---@param w number
function Engine.Material:SetVectorEx(name, x, y, z, w) end

--- A transformation of column vectors, the identity by default.
---@class Engine.Matrix4
---@field m00 number
---@field m10 number
---@field m20 number
---@field m30 number
---@field m01 number
---@field m11 number
---@field m21 number
---@field m31 number
---@field m02 number
---@field m12 number
---@field m22 number
---@field m32 number
---@field m03 number
---@field m13 number
---@field m23 number
---@field m33 number
---@field identity Engine.Matrix4 static, read-only
---@field inverse Engine.Matrix4 read-only The zero matrix when there is no inverse.
---@field transpose Engine.Matrix4 read-only
---@operator mul(Engine.Matrix4): Engine.Matrix4
---@operator mul(Engine.Vector4): Engine.Vector4
Engine.Matrix4 = {}

---@return Engine.Matrix4
function Engine.Matrix4.New() end

---@return Engine.Matrix4
function Engine.Matrix4:Clone() end

--- Scales, then rotates, then translates.
---@param translation Engine.Vector3
---@param rotation Engine.Quaternion
---@param scale Engine.Vector3
---@return Engine.Matrix4
function Engine.Matrix4.TRS(translation, rotation, scale) end

--- From a view space that looks along +z into OpenGL's clip space. The field of view is vertical, in degrees.
---@param fieldOfView number
---@param aspect number
---@param nearPlane number
---@param farPlane number
---@return Engine.Matrix4
function Engine.Matrix4.Perspective(fieldOfView, aspect, nearPlane, farPlane) end

--- From a view space that looks along +z into OpenGL's clip space.
---@param left number
---@param right number
---@param bottom number
---@param top number
---@param nearPlane number
---@param farPlane number
---@return Engine.Matrix4
function Engine.Matrix4.Ortho(left, right, bottom, top, nearPlane, farPlane) end

--- With the perspective divide; zero for a point in the plane of the eye.
---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Matrix4:MultiplyPoint(point) end

--- For matrices without a projection.
---@param p Engine.Vector3
---@return Engine.Vector3
function Engine.Matrix4:MultiplyPoint3x4(p) end

--- Leaves the translation out.
---@param v Engine.Vector3
---@return Engine.Vector3
function Engine.Matrix4:MultiplyVector(v) end

--- Triangles, whose front is the side from which they run clockwise. Set the vertices first: every other array is
--- empty or has one entry a vertex. A setter throws, naming the mesh, and changes nothing when its array is unusable.
---@class Engine.Mesh : Engine.Asset
---@field vertexCount integer read-only
---@field vertices Engine.Vector3[]
---@field normals Engine.Vector3[]
---@field colors Engine.Color[]
---@field uv Engine.Vector2[]
---@field uv2 Engine.Vector2[] The lightmap coordinates; without them `uv` serves.
---@field triangles integer[] Three vertex indices a triangle, of all sub-meshes. Setting them leaves one sub-mesh.
---@field bounds Engine.Bounds
Engine.Mesh = {}

---@return Engine.Mesh?
function Engine.Mesh.New() end

--- The shared mesh of a primitive, one unit across. The quad faces -z; the plane is ten units across and faces +y.
---@param primitive Engine.Primitive
---@return Engine.Mesh
function Engine.Mesh.Of(primitive) end

---@return Engine.Mesh?
function Engine.Mesh:Copy() end

function Engine.Mesh:Clear() end

function Engine.Mesh:RecalculateBounds() end

--- Gives each vertex the mean normal of its triangles, weighted by area.
function Engine.Mesh:RecalculateNormals() end

--- The surface of a mesh: rays hit the front of its triangles, and what lies wholly within it does not touch it.
---@class Engine.MeshCollider : Engine.Collider
---@field sharedMesh Engine.Mesh? While unset, the mesh of the object's `MeshFilter` serves.
Engine.MeshCollider = {}

--- Holds the mesh that the `MeshRenderer` on its object draws.
---@class Engine.MeshFilter : Engine.Component
---@field sharedMesh Engine.Mesh?
---@field mesh Engine.Mesh? The mesh as this object's own copy, made on first use; an empty one when there was none.
Engine.MeshFilter = {}

--- Rewrites the mesh of the graphic on its object each time that is rebuilt. Modifiers run in component order.
---@class Engine.MeshModifier : Engine.UiComponent
Engine.MeshModifier = {}

---@param mesh Engine.VertexBuffer
function Engine.MeshModifier:ModifyMesh(mesh) end

--- Draws the mesh of the `MeshFilter` on its object.
---@class Engine.MeshRenderer : Engine.Renderer
Engine.MeshRenderer = {}

--- The base of everything that checked references and scripts can point at. Main thread only.
---
--- Whoever destroys an object through the engine only retires it; its memory goes at the end of the frame. A plain
--- pointer or reference therefore stays safe across any callback, and only what outlasts the frame needs a `Ref`.
---@class Engine.Object
Engine.Object = {}

---@param other any
---@return boolean
function Engine.Object:Equals(other) end

--- Work that takes several frames. A routine waits for one with `co_await`, a script with `coroutine.await`.
---@class Engine.Operation : Engine.Object
---@field isDone boolean read-only
---@field progress number read-only From 0 to 1.
Engine.Operation = {}

--- The room that a group leaves free inside its edges.
---@class Engine.Padding
---@field left number
---@field right number
---@field top number
---@field bottom number
Engine.Padding = {}

---@param left number
---@param right number
---@param top number
---@param bottom number
---@return Engine.Padding
function Engine.Padding.New(left, right, top, bottom) end

--- Draws the particles of the `ParticleSystem` on its object; without a material as soft dots.
---@class Engine.ParticleRenderer : Engine.Renderer
---@field facing Engine.ParticleFacing
---@field lengthScale number
---@field velocityScale number
Engine.ParticleRenderer = {}

--- Emits and moves particles, which a `ParticleRenderer` on the same object draws. Lengths scale with the object.
--- Disabling it stops it and removes the particles. Its operations do not reach the systems below it.
---@class Engine.ParticleSystem : Engine.Component
---@field duration number Seconds of emission, or of one lap.
---@field loop boolean
---@field playAutomatically boolean Whenever it is enabled.
---@field startDelay number Seconds before the first lap: none below 0, and NaN is an error, as for every delay.
---@field simulationSpeed number Scales the time of its particles: from 0 to 100, as every time scale.
---@field simulationSpace Engine.SimulationSpace
---@field maxParticles integer
---@field emissionRate number Particles a second.
---@field shape Engine.EmitterShape
---@field radius number
---@field angle number
---@field boxSize Engine.Vector3
---@field startLifetime number
---@field lifetimeVariance number
---@field startSpeed number
---@field speedVariance number
---@field startSize number
---@field sizeVariance number
---@field randomRotation boolean
---@field startColor Engine.Color
---@field gravity Engine.Vector3 An acceleration in world space.
---@field spin number Degrees a second.
---@field isPlaying boolean read-only Whether it emits or has particles left, and is not paused.
---@field isPaused boolean read-only
---@field particleCount integer read-only
Engine.ParticleSystem = {}

--- Goes on after a pause, and begins anew if it has stopped emitting.
function Engine.ParticleSystem:Play() end

function Engine.ParticleSystem:Pause() end

--- Ends the emission; the particles live out their lives.
function Engine.ParticleSystem:Stop() end

function Engine.ParticleSystem:Clear() end

--- Adds particles now, whether or not it is playing.
---@param count integer
function Engine.ParticleSystem:Emit(count) end

--- Queries over the enabled colliders, as they stand at the moment of the call. A layer mask has bit n set for each
--- layer n that is to be searched.
---@class Engine.Physics
---@field DefaultLayers integer static, read-only
Engine.Physics = {}

--- The nearest hit. A collider in which the ray starts is not hit.
---@param ray Engine.Ray
---@param maxDistance number?
---@param layerMask integer?
---@return Engine.RaycastHit?
function Engine.Physics.Raycast(ray, maxDistance, layerMask) end

--- One hit for each collider in the way, the nearest first.
---@param ray Engine.Ray
---@param maxDistance number?
---@param layerMask integer?
---@return Engine.RaycastHit[]
function Engine.Physics.RaycastAll(ray, maxDistance, layerMask) end

--- The 2D collider that covers a point of the world's x-y plane; of several, the one with the lowest z.
---@param point Engine.Vector2
---@param layerMask integer?
---@return Engine.Collider2D?
function Engine.Physics.OverlapPoint(point, layerMask) end

--- The points p for which `Dot(normal, p) + distance` is zero.
---@class Engine.Plane
---@field normal Engine.Vector3
---@field distance number
Engine.Plane = {}

---@return Engine.Plane
function Engine.Plane.New() end

---@param facing Engine.Vector3
---@param offset number
---@return Engine.Plane
function Engine.Plane.New(facing, offset) end

---@param facing Engine.Vector3
---@param offset Engine.Vector3
---@return Engine.Plane
function Engine.Plane.New(facing, offset) end

---@return Engine.Plane
function Engine.Plane:Clone() end

--- Positive on the side that the normal points to.
---@param point Engine.Vector3
---@return number
function Engine.Plane:GetDistanceToPoint(point) end

--- How far along the ray the plane lies, from either side; nothing when it is parallel or behind.
---@param ray Engine.Ray
---@return number?
function Engine.Plane:Raycast(ray) end

--- The state of a finger or a mouse button. One object serves a whole gesture, and stays for as long as it is held.
--- Positions are screen pixels.
---@class Engine.PointerEventData : Engine.BaseEventData
---@field pointerId integer The finger, or -1, -2 and -3 for the buttons of a mouse that plays no finger.
---@field button Engine.PointerButton A finger is the left button.
---@field position Engine.Vector2
---@field delta Engine.Vector2 Since the last frame.
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2 Wheel notches; y is positive away from the player.
---@field hitObject Engine.SceneObject? The front UI object under the pointer now.
---@field pressCamera Engine.Camera? That of the canvas where the press fell; null for an overlay.
---@field pressedObject Engine.SceneObject? Gets the release.
---@field draggedObject Engine.SceneObject? Gets the drag.
---@field dragging boolean
---@field useDragThreshold boolean Cleared in `OnInitializePotentialDrag` by what wants a drag to begin with the first movement.
Engine.PointerEventData = {}

---@return Engine.PointerEventData?
function Engine.PointerEventData.New() end

---@class Engine.PolygonCollider2D : Engine.Collider2D
---@field points Engine.Vector2[] The outline, in either direction; it need not be convex.
Engine.PolygonCollider2D = {}

--- Numbers and texts by key that survive a restart and a kill: they lie in one file of the persistent folder, which is
--- replaced at the end of every frame that changed them. A key holds one value; read as another kind it gives the
--- fallback, which is zero or empty unless given. A damaged line of the file is left out with a warning, and the
--- damaged file is kept beside it, as "preferences.txt.damaged", when it is first replaced.
---@class Engine.Preferences
Engine.Preferences = {}

---@param key string
---@param fallback integer?
---@return integer
function Engine.Preferences.GetInt(key, fallback) end

---@param key string
---@param fallback number?
---@return number
function Engine.Preferences.GetFloat(key, fallback) end

---@param key string
---@param fallback string?
---@return string
function Engine.Preferences.GetString(key, fallback) end

---@param key string
---@param value integer
function Engine.Preferences.SetInt(key, value) end

---@param key string
---@param value number
function Engine.Preferences.SetFloat(key, value) end

---@param key string
---@param value string
function Engine.Preferences.SetString(key, value) end

---@param key string
---@return boolean
function Engine.Preferences.HasKey(key) end

---@param key string
function Engine.Preferences.DeleteKey(key) end

function Engine.Preferences.DeleteAll() end

--- Writes the changes now. A failure keeps them: while they are unsaved the frames try again about once a second of
--- real time, changed or not, and the end of the engine once more. Only the first failure after a save that came
--- through is logged.
function Engine.Preferences.Save() end

--- A rotation. Angles are in degrees, and a positive one turns clockwise when seen from the tip of its axis.
---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Engine.Quaternion static, read-only
---@field eulerAngles Engine.Vector3 read-only Angles that `Euler` turns into this rotation, each from 0 up to 360.
---@field normalized Engine.Quaternion read-only At length 1; the identity when it is zero or not finite.
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
Engine.Quaternion = {}

---@return Engine.Quaternion
function Engine.Quaternion.New() end

---@param x number
---@param y number
---@param z number
---@param w number
---@return Engine.Quaternion
function Engine.Quaternion.New(x, y, z, w) end

---@return Engine.Quaternion
function Engine.Quaternion:Clone() end

--- Turns about z, then x, then y.
---@param aboutX number
---@param aboutY number
---@param aboutZ number
---@return Engine.Quaternion
function Engine.Quaternion.Euler(aboutX, aboutY, aboutZ) end

--- Turns about z, then x, then y.
---@param angles Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.Euler(angles) end

--- The identity for a zero axis.
---@param angle number
---@param axis Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.AngleAxis(angle, axis) end

--- Points z along `forward`, with y as near to `up` as it can be. The identity for a zero `forward`.
---@param forward Engine.Vector3
---@param up Engine.Vector3?
---@return Engine.Quaternion
function Engine.Quaternion.LookRotation(forward, up) end

--- The shortest turn that takes one direction to the other.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@return Engine.Quaternion
function Engine.Quaternion.FromToRotation(from, to) end

--- At even speed, the short way round. `t` is clamped to 0..1.
---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param t number `t` is clamped to 0..1.
---@return Engine.Quaternion
function Engine.Quaternion.Slerp(from, to, t) end

--- Along the same arc as `Slerp`: cheaper, but not at even speed.
---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param t number
---@return Engine.Quaternion
function Engine.Quaternion.Lerp(from, to, t) end

--- Turns at most `maxAngle` towards `to` and never past it.
---@param from Engine.Quaternion
---@param to Engine.Quaternion
---@param maxAngle number
---@return Engine.Quaternion
function Engine.Quaternion.RotateTowards(from, to, maxAngle) end

---@param q Engine.Quaternion
---@return Engine.Quaternion
function Engine.Quaternion.Inverse(q) end

---@param a Engine.Quaternion
---@param b Engine.Quaternion
---@return number
function Engine.Quaternion.Dot(a, b) end

--- The size of the turn from one to the other, 0..180.
---@param a Engine.Quaternion
---@param b Engine.Quaternion
---@return number
function Engine.Quaternion.Angle(a, b) end

--- The engine's random numbers. Unless seeded, every run gives other ones.
---@class Engine.Random
---@field value number static, read-only Uniform between 0 and 1.
Engine.Random = {}

---@param seed integer
function Engine.Random.Seed(seed) end

--- Uniform between the two ends, given in either order.
---@param from number
---@param to number
---@return number
function Engine.Random.Range(from, to) end

--- Uniform from `from` up to but without `to`; `from` when that leaves nothing.
---@param from integer
---@param to integer
---@return integer
function Engine.Random.RangeInt(from, to) end

--- Shows any texture, such as the one that a camera draws into.
---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture? What the mesh's texture coordinates point into; null for the material's own texture.
Engine.RawImage = {}

--- A half-line. Distances along it count in lengths of `direction`, which the constructor makes 1.
---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
Engine.Ray = {}

---@return Engine.Ray
function Engine.Ray.New() end

---@param from Engine.Vector3
---@param towards Engine.Vector3
---@return Engine.Ray
function Engine.Ray.New(from, towards) end

---@return Engine.Ray
function Engine.Ray:Clone() end

---@param distance number
---@return Engine.Vector3
function Engine.Ray:GetPoint(distance) end

---@class Engine.RaycastHit
---@field collider Engine.Collider? read-only
---@field point Engine.Vector3 read-only
---@field normal Engine.Vector3 read-only
---@field distance number read-only
Engine.RaycastHit = {}

--- An upright rectangle, given by its lowest corner and its size.
---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field xMin number read-only
---@field yMin number read-only
---@field xMax number read-only
---@field yMax number read-only
---@field min Engine.Vector2 read-only
---@field max Engine.Vector2 read-only
---@field position Engine.Vector2 read-only
---@field size Engine.Vector2 read-only
---@field center Engine.Vector2 read-only
Engine.Rect = {}

---@return Engine.Rect
function Engine.Rect.New() end

---@param x number
---@param y number
---@param width number
---@param height number
---@return Engine.Rect
function Engine.Rect.New(x, y, width, height) end

---@return Engine.Rect
function Engine.Rect:Clone() end

--- The low edges are inside and the high edges outside, so that neighbours share no point.
---@param p Engine.Vector2
---@return boolean
function Engine.Rect:Contains(p) end

---@param other Engine.Rect
---@return boolean
function Engine.Rect:Overlaps(other) end

--- Cuts the graphics on and below its object to its rectangle, for drawing and for hit tests.
--- A turned mask cuts to the upright box around it.
---@class Engine.RectMask2D : Engine.UiComponent
Engine.RectMask2D = {}

--- A transform with a rectangle, which hangs by its anchors in the rectangle of its parent.
--- Everything here is always up to date. Setters throw for numbers that are not finite.
---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vector2 As fractions of the parent's rectangle.
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2 The transform's origin, as fractions of the own rectangle.
---@field anchoredPosition Engine.Vector2 Where the pivot lies, from the same fractions of the area between the anchors.
---@field sizeDelta Engine.Vector2 How much larger the rectangle is than the area between the anchors.
---@field anchoredPosition3D Engine.Vector3
---@field offsetMin Engine.Vector2 From the lower left anchor to the lower left corner. Setting it leaves the other corner where it is.
---@field offsetMax Engine.Vector2 From the upper right anchor to the upper right corner.
---@field rect Engine.Rect read-only In the transform's own space.
Engine.RectTransform = {}

--- Gives the rectangle this width (axis 0) or height (axis 1), whatever its anchors.
---@param axis integer
---@param size number
function Engine.RectTransform:SetSize(axis, size) end

--- Bottom left, top left, top right, bottom right.
---@return Engine.Vector3[]
function Engine.RectTransform:GetWorldCorners() end

--- The point of the rectangle's plane under a screen point; none when the camera sees the plane edge-on.
--- `camera` is that of the canvas, and null for an overlay.
---@param screenPoint Engine.Vector2
---@param camera Engine.Camera? `camera` is that of the canvas, and null for an overlay.
---@return Engine.Vector3?
function Engine.RectTransform:ScreenPointToWorld(screenPoint, camera) end

---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return Engine.Vector2?
function Engine.RectTransform:ScreenPointToLocal(screenPoint, camera) end

---@param screenPoint Engine.Vector2
---@param camera Engine.Camera?
---@return boolean
function Engine.RectTransform:ContainsScreenPoint(screenPoint, camera) end

---@param point Engine.Vector3
---@param camera Engine.Camera?
---@return Engine.Vector2
function Engine.RectTransform.WorldToScreenPoint(point, camera) end

--- As fractions of the parent's rectangle.
---@return number
---@return number
function Engine.RectTransform:GetAnchorMinEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetAnchorMinEx(x, y) end

---@return number
---@return number
function Engine.RectTransform:GetAnchorMaxEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetAnchorMaxEx(x, y) end

--- Where the pivot lies, from the same fractions of the area between the anchors.
---@return number
---@return number
function Engine.RectTransform:GetAnchoredPositionEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetAnchoredPositionEx(x, y) end

---@return number
---@return number
---@return number
function Engine.RectTransform:GetAnchoredPosition3DEx() end

---@param x number
---@param y number
---@param z number
function Engine.RectTransform:SetAnchoredPosition3DEx(x, y, z) end

--- How much larger the rectangle is than the area between the anchors.
---@return number
---@return number
function Engine.RectTransform:GetSizeDeltaEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetSizeDeltaEx(x, y) end

--- The transform's origin, as fractions of the own rectangle.
---@return number
---@return number
function Engine.RectTransform:GetPivotEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetPivotEx(x, y) end

--- From the lower left anchor to the lower left corner. Setting it leaves the other corner where it is.
---@return number
---@return number
function Engine.RectTransform:GetOffsetMinEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetOffsetMinEx(x, y) end

--- From the upper right anchor to the upper right corner.
---@return number
---@return number
function Engine.RectTransform:GetOffsetMaxEx() end

---@param x number
---@param y number
function Engine.RectTransform:SetOffsetMaxEx(x, y) end

---@return number
---@return number
---@return number
---@return number
function Engine.RectTransform:GetRectEx() end

--- A list of any length that keeps objects only for the rows in view, and uses them again as it scrolls.
---
--- It works the `ScrollRect` on its object, adding one and its content if need be, and runs from the top down; from
--- left to right when that scrolls only horizontally. It sizes the content and places the rows itself.
---@class Engine.RecyclingList : Engine.UiComponent
---@field spacing number Between two rows, from the next reload on.
---@field scrollFraction number From 0 at the first row to 1 at the last.
---@field container Engine.RectTransform read-only The parent of the rows. An idle one is named "Recycled".
---@field activeRows (Engine.RecyclingRow?)[] read-only The rows in view, in the order of the data.
Engine.RecyclingList = {}

--- Asks the source for everything again and scrolls to `scrollFraction`, the start by default.
--- From inside one of the list's own callbacks it takes effect later in the frame or in the next.
---@param scrollFraction number?
function Engine.RecyclingList:ReloadData(scrollFraction) end

--- The root of one row of a `RecyclingList`.
---@class Engine.RecyclingRow : Engine.UiComponent
---@field dataIndex integer read-only The row of the data that it shows, or showed last.
---@field active boolean read-only Whether it is in view; otherwise it waits, inactive, to be used again.
Engine.RecyclingRow = {}

--- Asks the row to show its data anew.
function Engine.RecyclingRow:RefreshCellView() end

--- The ambient light, the fog and the lightmaps of the scene. They fall back to the defaults when the scene is
--- replaced.
---@class Engine.RenderSettings : Engine.Object
---@field current Engine.RenderSettings static, read-only The settings in force.
---@field ambientLight Engine.Color
---@field fog boolean
---@field fogMode Engine.FogMode
---@field fogColor Engine.Color
---@field fogStartDistance number For the linear mode, like the end.
---@field fogEndDistance number
---@field fogDensity number For the exponential modes.
---@field lightmaps Engine.Lightmap[]
---@field lightmapsMode Engine.LightmapsMode
Engine.RenderSettings = {}

--- A texture that cameras and copies draw into. It starts transparent, and stays so without a GL context.
---@class Engine.RenderTexture : Engine.Texture
Engine.RenderTexture = {}

--- A transparent texture. Throws for a side outside 1 to `kMaxSize`.
---@param width integer
---@param height integer
---@param withDepth boolean?
---@return Engine.RenderTexture?
function Engine.RenderTexture.New(width, height, withDepth) end

--- Lends a texture without depth and with any content. A side below 1 counts as 1.
---@param width integer
---@param height integer
---@return Engine.RenderTexture?
function Engine.RenderTexture.GetTemporary(width, height) end

--- Hands it back for the next `GetTemporary` of its size.
---@param texture Engine.RenderTexture
function Engine.RenderTexture.ReleaseTemporary(texture) end

--- Base of the components that cameras draw, while enabled. A subclass that overrides `OnEnable` calls this one's.
---@class Engine.Renderer : Engine.Component
---@field sharedMaterials (Engine.Material?)[] One for each sub-mesh. Further ones draw the last sub-mesh again.
---@field sharedMaterial Engine.Material? The first material as it is shared with others; null when there is none and the default one draws.
---@field materials (Engine.Material?)[]
---@field material Engine.Material? The first material as this renderer's own copy, made on first use; changing it affects no other renderer.
---@field bounds Engine.Bounds read-only A box around what it draws, in world space. A camera that sees nothing of the box skips the renderer.
---@field sortingOrder integer A higher order draws later, among renderers and camera canvases alike.
---@field lightmapIndex integer Its entry of the scene's lightmaps, or -1.
---@field lightmapScaleOffset Engine.Vector4 Its part of that lightmap: scale x and y, offset x and y.
Engine.Renderer = {}

--- The frame's drawing: each camera in depth order, then the overlay. Without a GL context it does nothing.
---@class Engine.Rendering
---@field drawCalls integer static, read-only The draw calls of the last frame.
Engine.Rendering = {}

--- Base of the renderers that draw a band through points, turned towards the camera. Width and colour go evenly from
--- its start to its end, and the texture runs along it from left to right.
---@class Engine.Ribbon : Engine.Renderer
---@field startWidth number
---@field endWidth number
---@field startColor Engine.Color
---@field endColor Engine.Color
Engine.Ribbon = {}

--- An open scene: the root objects that are destroyed together.
---@class Engine.Scene : Engine.Object
---@field name string read-only
---@field roots (Engine.SceneObject?)[] read-only Good until the next change: do not call out while walking it.
---@field active Engine.Scene static, read-only Where new objects go. There always is one: a nameless scene, if need be.
Engine.Scene = {}

--- Destroys its objects now.
function Engine.Scene:Close() end

---@param name string
---@return Engine.Scene?
function Engine.Scene.Find(name) end

--- Loads the scene of a name: the file NAME.scene of an open bundle, "scenes/NAME.bundle" before any other, or else
--- the built-in "scenes/NAME.scene". A scene that is missing or bad gives an error entry and changes nothing.
---@class Engine.SceneLoad : Engine.Operation
---@field allowActivation boolean While false, the loaded scene does not open.
---@field scene Engine.Scene? read-only The scene once it is open; null also after a load that is done but failed.
Engine.SceneLoad = {}

--- Opens the scene inside the call; null when that fails.
---@param name string
---@param mode Engine.SceneMode?
---@return Engine.Scene?
function Engine.SceneLoad.Now(name, mode) end

--- Loads it over frames; null when there is no such scene.
---@param name string
---@param mode Engine.SceneMode?
---@return Engine.SceneLoad?
function Engine.SceneLoad.Begin(name, mode) end

--- A node of a scene or of a template: a name, a transform, components and children. It lives until it is destroyed,
--- with its parent, or with its scene.
---
--- Searches for components go depth first and begin with the object itself, which counts even when it is inactive.
---@class Engine.SceneObject : Engine.Object
---@field name string
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field activeInHierarchy boolean read-only
---@field transform Engine.Transform read-only
---@field gameObject Engine.SceneObject read-only
---@field scene Engine.Scene? read-only
Engine.SceneObject = {}

---@param on boolean
function Engine.SceneObject:SetActive(on) end

--- Lets the object's whole tree outlast scene loads.
function Engine.SceneObject:KeepAcrossScenes() end

--- Adds a component; on an active object its creation and enable hooks run before this returns. A class derived
--- from `Transform` replaces the plain one, and a transform that the object has already is just given back.
---@generic T
---@param type T
---@return T
function Engine.SceneObject:AddComponent(type) end

--- Calls a method by name on every component that has it, and tells whether one had.
---@param method string
---@param text string?
---@return boolean
function Engine.SceneObject:SendMessage(method, text) end

---@generic T
---@param type T
---@return T?
function Engine.SceneObject:GetComponent(type) end

---@generic T
---@param type T
---@return T[]
function Engine.SceneObject:GetComponents(type) end

---@generic T
---@param type T
---@param inactive boolean?
---@return T?
function Engine.SceneObject:GetComponentInChildren(type, inactive) end

---@generic T
---@param type T
---@param inactive boolean?
---@return T[]
function Engine.SceneObject:GetComponentsInChildren(type, inactive) end

---@generic T
---@param type T
---@param inactive boolean?
---@return T?
function Engine.SceneObject:GetComponentInParent(type, inactive) end

--- Makes a root of the active scene.
---@param name string?
---@return Engine.SceneObject
function Engine.SceneObject.New(name) end

--- Copies a template or any other tree, with the name ending in "(Clone)" and the same local placement. The
--- creation hooks and then the enable hooks of its active objects run before this returns.
---@param original Engine.SceneObject
---@param parent Engine.Transform?
---@return Engine.SceneObject
function Engine.SceneObject.Instantiate(original, parent) end

--- Copies a template or any other tree, with the name ending in "(Clone)" and the same local placement. The
--- creation hooks and then the enable hooks of its active objects run before this returns.
---@param original Engine.SceneObject
---@param position Engine.Vector3
---@param rotation Engine.Quaternion
---@param parent Engine.Transform?
---@return Engine.SceneObject
function Engine.SceneObject.Instantiate(original, position, rotation, parent) end

--- Destroys the object and all under it at the end of the frame. Throws for a template.
---@param sceneObject Engine.SceneObject
function Engine.SceneObject.Destroy(sceneObject) end

--- Destroys the object and all under it at the end of the frame. Throws for a template.
---@param component Engine.Component
function Engine.SceneObject.Destroy(component) end

--- Destroys the object and all under it at the end of the frame. Throws for a template.
---@param asset Engine.Asset?
function Engine.SceneObject.Destroy(asset) end

---@param sceneObject Engine.SceneObject
function Engine.SceneObject.DestroyImmediate(sceneObject) end

---@param component Engine.Component
function Engine.SceneObject.DestroyImmediate(component) end

--- An active object by its name or a path of names; a path that begins with "/" begins at a root.
---@param path string
---@return Engine.SceneObject?
function Engine.SceneObject.Find(path) end

---@param wanted string
---@return (Engine.SceneObject?)[]
function Engine.SceneObject.FindAllWithTag(wanted) end

--- The components of a class on all active objects.
---@generic T
---@param type T
---@return T[]
function Engine.SceneObject.FindAllOfType(type) end

--- The surface that the game is drawn on, with or without a window. Its origin is bottom left.
---@class Engine.Screen
---@field width integer static, read-only In pixels; 1334 by 750 until the options or the window say otherwise.
---@field height integer static, read-only
---@field orientation Engine.ScreenOrientation static The orientation asked for; under automatic rotation, the allowed one that suits the screen's shape best.
---@field sleepTimeout integer static Seconds, or one of the two constants. `kNeverSleep` holds off the screen saver.
---@field NeverSleep integer static, read-only
---@field SystemSleepTimeout integer static, read-only
Engine.Screen = {}

--- Whether automatic rotation may take `orientation`; at first it may take all four.
---@param orientation Engine.ScreenOrientation
---@return boolean
function Engine.Screen.AutorotatesTo(orientation) end

---@param orientation Engine.ScreenOrientation
---@param allowed boolean
function Engine.Screen.SetAutorotatesTo(orientation, allowed) end

--- Moves a content rectangle behind a viewport by drags and the wheel. It hides nothing: a mask does that.
--- A subclass that overrides a hook or a handler calls this class's too.
---@class Engine.ScrollRect : Engine.UiComponent
---@field content Engine.RectTransform?
---@field viewport Engine.RectTransform? Its own rectangle when none is set.
---@field horizontal boolean
---@field vertical boolean
---@field movement Engine.ScrollMovement
---@field elasticity number About the seconds that springing back takes.
---@field inertia boolean
---@field decelerationRate number The part of the speed that is left after a second.
---@field scrollSensitivity number Units per wheel notch.
---@field onValueChanged Engine.Event Raised with the normalized position, late in each frame in which the content has moved or changed its size.
---@field normalizedPosition Engine.Vector2 From (0, 0) at the left and bottom end to (1, 1) at the right and top end. Setting it ends the movement.
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field velocity Engine.Vector2 Of the content, in units per second.
Engine.ScrollRect = {}

function Engine.ScrollRect:StopMovement() end

---@param event Engine.PointerEventData
function Engine.ScrollRect:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Engine.ScrollRect:OnDrag(event) end

---@param event Engine.PointerEventData
function Engine.ScrollRect:OnEndDrag(event) end

--- The base of the controls: it is selected by a press, and tints a graphic by its state.
--- A subclass that overrides a hook or a handler calls this class's too.
---@class Engine.Selectable : Engine.UiComponent
---@field interactable boolean
---@field targetGraphic Engine.Graphic? What is tinted; when none is set, the graphic on its own object.
---@field colors Engine.ColorBlock
Engine.Selectable = {}

--- Whether it takes input now: it is active, enabled and interactable, and no canvas group forbids it.
---@return boolean
function Engine.Selectable:IsInteractable() end

function Engine.Selectable:Select() end

---@param event Engine.PointerEventData
function Engine.Selectable:OnPointerDown(event) end

---@param event Engine.PointerEventData
function Engine.Selectable:OnPointerUp(event) end

--- Tweens on one time line, played as one. Its ease bends the whole time line, and is linear by default. It ends
--- quietly when the target of any step is destroyed.
---@class Engine.Sequence : Engine.Tween
Engine.Sequence = {}

--- An empty sequence that plays at once; fill it in the same frame.
---@return Engine.Sequence
function Engine.Sequence.New() end

--- Adds a step after everything so far. It keeps its ease, delay, loops and callbacks, which should be set by now,
--- and no longer runs by itself. Throws when it is endless or a sequence, or when either of the two has run.
---@param step Engine.Tween
---@return Engine.Sequence
function Engine.Sequence:Append(step) end

--- Like `Append`, but the step begins together with the one before.
---@param step Engine.Tween
---@return Engine.Sequence
function Engine.Sequence:Join(step) end

--- A pause of `seconds` after everything so far: none below 0, and NaN is an error, as for every delay.
---@param seconds number
---@return Engine.Sequence
function Engine.Sequence:AppendInterval(seconds) end

--- A GLSL ES program with its render state and default properties; docs/content.md gives the format.
--- It compiles when it is first drawn. Every shader can draw skinned meshes.
---@class Engine.Shader : Engine.Asset
---@field isSupported boolean read-only Whether it compiles. Without a GL context nothing speaks against it.
---@field renderQueue integer read-only
Engine.Shader = {}

--- The shader of that name that was loaded last, else the built-in one, else null.
---@param name string
---@return Engine.Shader?
function Engine.Shader.Find(name) end

---@param name string
---@return integer
function Engine.Shader.PropertyToID(name) end

--- One skeleton in motion. Each track plays one animation, and covers the lower tracks where that has keys.
---@class Engine.SkeletonState : Engine.Object
---@field timeScale number 0, or less, freezes it. NaN and one above 100 are errors, as for every time scale.
Engine.SkeletonState = {}

--- Starts an animation, mixing from the track's last. Without `loop` it stays at its end.
--- Throws for an unknown animation, and for a track outside 0 to `kTrackCount` - 1.
---@param track integer
---@param name string
---@param loop boolean
function Engine.SkeletonState:SetAnimation(track, name, loop) end

---@param track integer
function Engine.SkeletonState:ClearTrack(track) end

--- The name of a track's animation; empty for none.
---@param track integer
---@return string
function Engine.SkeletonState:GetAnimation(track) end

--- Draws a mesh that bones bend. They alone place it; a part whose bone is missing follows the renderer's object.
---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field sharedMesh Engine.Mesh?
---@field bones (Engine.Transform?)[] One for each bind pose of the mesh.
Engine.SkinnedMeshRenderer = {}

--- A value between two limits, shown by a fill and a handle and set by pressing or dragging.
---@class Engine.Slider : Engine.Selectable
---@field fillRect Engine.RectTransform? Is anchored to the value's part of its parent; a filled image gets the value as its fill amount instead.
---@field handleRect Engine.RectTransform? Is anchored to the value's place in its parent.
---@field direction Engine.SliderDirection
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number The value as a fraction of the way between the limits.
---@field onValueChanged Engine.Event
Engine.Slider = {}

---@param value number
function Engine.Slider:SetValueWithoutNotify(value) end

--- Stays a sphere under uneven scale, and grows with the largest factor.
---@class Engine.SphereCollider : Engine.Collider
---@field center Engine.Vector3
---@field radius number
Engine.SphereCollider = {}

--- A rectangle of a texture, as images and sprite renderers show it.
---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture? read-only Null once the texture has been unloaded.
---@field rect Engine.Rect read-only Its part of the texture, in pixels.
---@field pivot Engine.Vector2 read-only Its origin, as fractions of `rect`.
---@field pixelsPerUnit number read-only
---@field border Engine.Vector4 read-only The edges that slicing does not stretch, in pixels: left, bottom, right, top.
Engine.Sprite = {}

--- Named after the texture. Throws when the rectangle leaves the texture or a number is unusable.
---@param texture Engine.Texture
---@param rect Engine.Rect
---@param pivot Engine.Vector2
---@param pixelsPerUnit number?
---@param border Engine.Vector4?
---@return Engine.Sprite?
function Engine.Sprite.New(texture, rect, pivot, pixelsPerUnit, border) end

--- Draws a sprite in its object's x-y plane, with the pivot at the origin.
---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

--- Ground that reaches from its object's origin along +x and +z, raised by the red of a heightmap.
--- Its texture and lightmap coordinates run from 0 to 1 over the whole of it.
---@class Engine.Terrain : Engine.Renderer
---@field heightmap Engine.Texture? Without one it is flat.
---@field size Engine.Vector3 Its width, the height of full red, and its length.
Engine.Terrain = {}

--- Shows a text, with the markup of `ReadMarkup`.
---
--- Its mesh has one quad for each visible UTF-16 unit, in text order; those of markup and spaces have no area.
---@class Engine.Text : Engine.Graphic
---@field font Engine.Font? Null for the default font.
---@field fontSize integer
---@field text string
---@field bold boolean
---@field alignment Engine.TextAnchor
---@field lineSpacing number In heights of a line.
---@field richText boolean Whether markup is read; otherwise it shows as written.
---@field wrap boolean Whether lines break at the rectangle's edge; otherwise they run over it.
---@field truncate boolean Whether the lines below the rectangle are left out; otherwise they run over its edge. The first line always shows.
---@field lineCount integer read-only
---@field visibleCount integer read-only In UTF-16 units, markup included.
---@field preferredWidth number read-only The width without wrapping.
---@field preferredHeight number read-only The height of all lines at the rectangle's width.
Engine.Text = {}

--- A file of no other kind, as it is.
---@class Engine.TextAsset : Engine.Asset
---@field bytes string read-only
---@field text string read-only The bytes without a leading byte-order mark.
Engine.TextAsset = {}

--- A picture that shaders sample. Pixel (0, 0) and coordinate (0, 0) are its bottom left; rows run bottom up.
---@class Engine.Texture : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.TextureWrap Counts where a material samples it. Sprites, the UI, lightmaps and copies always clamp.
Engine.Texture = {}

--- A transparent texture. Throws for a side outside 1 to `kMaxSize`.
---@param width integer
---@param height integer
---@return Engine.Texture?
function Engine.Texture.New(width, height) end

---@param x integer
---@param y integer
---@return Engine.Color
function Engine.Texture:GetPixel(x, y) end

---@param x integer
---@param y integer
---@param color Engine.Color
function Engine.Texture:SetPixel(x, y, color) end

--- The clocks, in seconds. Main thread only.
---
--- On the manual clock every frame lasts one given step, and real time and the date move only with the frames.
---@class Engine.Time
---@field frameCount integer static, read-only 0 before the first frame.
---@field deltaTime number static, read-only The length of this frame in game time: real time, at most a third of a second of it, times `timeScale`.
---@field unscaledDeltaTime number static, read-only
---@field time number static, read-only The sum of `deltaTime` up to and including this frame.
---@field unscaledTime number static, read-only
---@field realtimeSinceStartup number static, read-only Moves within a frame too, unless the clock is manual.
---@field timeScale number static From 0 to 100, as every time scale: any other, NaN among them, is an error. A change takes effect with the next frame.
---@field fixedDeltaTime number static The game time between fixed steps, 0.02 at first.
Engine.Time = {}

--- A switch that a click flips.
---@class Engine.Toggle : Engine.Selectable
---@field isOn boolean
---@field graphic Engine.Graphic? The check mark, which shows only while it is on.
---@field group Engine.ToggleGroup?
---@field onValueChanged Engine.Event Raised for every change of `isOn`. In a group, the toggle that goes off reports before the one that goes on.
Engine.Toggle = {}

---@param on boolean
function Engine.Toggle:SetIsOnWithoutNotify(on) end

---@param event Engine.PointerEventData
function Engine.Toggle:OnPointerClick(event) end

--- Keeps at most one of the active toggles that name it switched on.
---@class Engine.ToggleGroup : Engine.Component
---@field allowSwitchOff boolean Whether the toggle that is on can be switched off by itself.
---@field activeToggle Engine.Toggle? read-only The toggle that is on, or null.
Engine.ToggleGroup = {}

function Engine.ToggleGroup:SetAllTogglesOff() end

--- A finger on the screen. It is `Began` for one frame and `Ended` or `Canceled` for one later frame.
---@class Engine.Touch
---@field fingerId integer read-only
---@field position Engine.Vector2 read-only
---@field deltaPosition Engine.Vector2 read-only Since the last frame.
---@field phase Engine.TouchPhase read-only
---@field fromWheel boolean read-only One of the two fingers that a wheel notch plays; it should press nothing.
Engine.Touch = {}

--- Draws a band that starts at its object and leads back along the way that it came. Disabling it clears the trail.
---@class Engine.TrailRenderer : Engine.Ribbon
---@field time number For how many seconds a place stays part of the trail.
---@field minVertexDistance number How far the object moves before another place is noted.
---@field positionCount integer read-only How many places are noted.
Engine.TrailRenderer = {}

function Engine.TrailRenderer:Clear() end

--- Where a scene object is, and its place in the tree. Setters throw for a value that is not finite.
---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field lossyScale Engine.Vector3 read-only The product of the scales from the root down; exact unless a turned child sits under an uneven scale.
---@field right Engine.Vector3
---@field up Engine.Vector3
---@field forward Engine.Vector3
---@field parent Engine.Transform?
---@field root Engine.Transform read-only
---@field childCount integer read-only
Engine.Transform = {}

---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:TransformPoint(point) end

--- Gives 0 along an axis whose scale is 0.
---@param point Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:InverseTransformPoint(point) end

---@param direction Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:TransformDirection(direction) end

---@param direction Engine.Vector3
---@return Engine.Vector3
function Engine.Transform:InverseTransformDirection(direction) end

---@param by Engine.Vector3
---@param space Engine.Space?
function Engine.Transform:Translate(by, space) end

---@param by Engine.Vector3
---@param space Engine.Space?
function Engine.Transform:Rotate(by, space) end

---@param point Engine.Vector3
---@param axis Engine.Vector3
---@param angle number
function Engine.Transform:RotateAround(point, axis, angle) end

--- Does nothing when the target is the own position.
---@param at Engine.Vector3
---@param up Engine.Vector3?
function Engine.Transform:LookAt(at, up) end

--- Does nothing when the target is the own position.
---@param at Engine.Transform
---@param up Engine.Vector3?
function Engine.Transform:LookAt(at, up) end

--- Makes it the last child of `parent`, or a root for null. Throws for a cycle or an absurd depth.
---@param parent Engine.Transform?
---@param stays boolean?
function Engine.Transform:SetParent(parent, stays) end

--- Also true for `ancestor` itself.
---@param ancestor Engine.Transform
---@return boolean
function Engine.Transform:IsChildOf(ancestor) end

--- Counted from 0; throws when there is no such child.
---@param index integer
---@return Engine.Transform
function Engine.Transform:GetChild(index) end

--- The descendant at a path of names such as "Frame/bg", active or not.
---@param path string
---@return Engine.Transform?
function Engine.Transform:Find(path) end

--- Roots have no order: theirs is 0.
---@return integer
function Engine.Transform:GetSiblingIndex() end

--- An index outside the siblings means the last place.
---@param index integer
function Engine.Transform:SetSiblingIndex(index) end

function Engine.Transform:SetAsFirstSibling() end

function Engine.Transform:SetAsLastSibling() end

---@return number
---@return number
---@return number
function Engine.Transform:GetPositionEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetPositionEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetLocalPositionEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetLocalPositionEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetEulerAnglesEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetEulerAnglesEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetLocalEulerAnglesEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetLocalEulerAnglesEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetRightEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetRightEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetUpEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetUpEx(x, y, z) end

---@return number
---@return number
---@return number
function Engine.Transform:GetForwardEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetForwardEx(x, y, z) end

---@return number
---@return number
---@return number
---@return number
function Engine.Transform:GetRotationEx() end

---@param x number
---@param y number
---@param z number
---@param w number
function Engine.Transform:SetRotationEx(x, y, z, w) end

---@return number
---@return number
---@return number
---@return number
function Engine.Transform:GetLocalRotationEx() end

---@param x number
---@param y number
---@param z number
---@param w number
function Engine.Transform:SetLocalRotationEx(x, y, z, w) end

---@return number
---@return number
---@return number
function Engine.Transform:GetLocalScaleEx() end

---@param x number
---@param y number
---@param z number
function Engine.Transform:SetLocalScaleEx(x, y, z) end

---@param x number
---@param y number
---@param z number
function Engine.Transform:LookAtEx(x, y, z) end

---@param x number
---@param y number
---@param z number
function Engine.Transform:RotateEx(x, y, z) end

--- Something that changes over time. It plays as soon as it is made, and then runs by itself after the frame's
--- updates; the engine holds it until it ends. A tween whose target is destroyed ends without a callback. Once it has
--- ended, none of its operations does anything.
---@class Engine.Tween : Engine.Object
Engine.Tween = {}

---@param ease Engine.Ease
---@return Engine.Tween
function Engine.Tween:SetEase(ease) end

--- The number of cycles: 0 counts as 1, and a negative number is endless.
---@param loops integer
---@param type Engine.LoopType?
---@return Engine.Tween
function Engine.Tween:SetLoops(loops, type) end

--- Seconds to wait before the first cycle: none below 0, and NaN is an error, as for every delay.
---@param seconds number
---@return Engine.Tween
function Engine.Tween:SetDelay(seconds) end

--- Any number of tweens may share an id.
---@param id integer
---@return Engine.Tween
function Engine.Tween:SetId(id) end

--- Makes it ignore the time scale.
---@param unscaled boolean
---@return Engine.Tween
function Engine.Tween:SetUnscaledTime(unscaled) end

--- Makes it end with `target` too, which its callbacks may therefore capture.
---@param target Engine.Object
---@return Engine.Tween
function Engine.Tween:SetTarget(target) end

--- Called after each step, the last one included. Replaces the earlier callback.
---@param callback function?
---@return Engine.Tween
function Engine.Tween:OnUpdate(callback) end

--- Called once, after the last cycle. Replaces the earlier callback.
---@param callback function?
---@return Engine.Tween
function Engine.Tween:OnComplete(callback) end

function Engine.Tween:Play() end

function Engine.Tween:Pause() end

--- Ends it. With `complete` it first jumps to its end and calls back, unless it is endless.
---@param complete boolean?
function Engine.Tween:Kill(complete) end

--- Whether it has not ended yet.
---@return boolean
function Engine.Tween:IsActive() end

--- Whether it is active and not paused; the delay counts as playing.
---@return boolean
function Engine.Tween:IsPlaying() end

--- These act on every tween with the id, and tell how many there were.
---@param id integer
---@return integer
function Engine.Tween.PlayAll(id) end

--- These act on every tween with the id, and tell how many there were.
---@param id integer
---@return integer
function Engine.Tween.PauseAll(id) end

--- These act on every tween with the id, and tell how many there were.
---@param id integer
---@param complete boolean?
---@return integer
function Engine.Tween.KillAll(id, complete) end

--- Hands `set` a number that runs from `start` to `end`.
---@param set function?
---@param start number
---@param end_ number
---@param duration number
---@return Engine.Tween
function Engine.Tween.Number(set, start, end_, duration) end

--- To a position in the world.
---@param target Engine.Transform
---@param end_ Engine.Vector3
---@param duration number
---@return Engine.Tween
function Engine.Tween.Move(target, end_, duration) end

---@param target Engine.Transform
---@param end_ Engine.Vector3
---@param duration number
---@return Engine.Tween
function Engine.Tween.LocalMove(target, end_, duration) end

---@param target Engine.Transform
---@param end_ Engine.Vector3
---@param duration number
---@return Engine.Tween
function Engine.Tween.Scale(target, end_, duration) end

--- Between local Euler angles, through the whole difference even beyond 360 degrees. The start is given because a
--- rotation does not remember its angles: -30 would read back as 330.
---@param target Engine.Transform
---@param start Engine.Vector3
---@param end_ Engine.Vector3
---@param duration number
---@return Engine.Tween
function Engine.Tween.LocalRotate(target, start, end_, duration) end

---@param target Engine.RectTransform
---@param end_ Engine.Vector2
---@param duration number
---@return Engine.Tween
function Engine.Tween.AnchoredMove(target, end_, duration) end

--- To a `sizeDelta`.
---@param target Engine.RectTransform
---@param end_ Engine.Vector2
---@param duration number
---@return Engine.Tween
function Engine.Tween.Resize(target, end_, duration) end

---@param target Engine.Graphic
---@param end_ Engine.Color
---@param duration number
---@return Engine.Tween
function Engine.Tween.Tint(target, end_, duration) end

---@param target Engine.SpriteRenderer
---@param end_ Engine.Color
---@param duration number
---@return Engine.Tween
function Engine.Tween.Tint(target, end_, duration) end

---@param target Engine.CanvasGroup
---@param endAlpha number
---@param duration number
---@return Engine.Tween
function Engine.Tween.Fade(target, endAlpha, duration) end

--- A component that lives on a rectangle. A plain transform on its object is replaced as soon as one is needed.
---@class Engine.UiComponent : Engine.Component
---@field rectTransform Engine.RectTransform read-only
---@field canvas Engine.Canvas? read-only The nearest canvas on its object or above, or null.
Engine.UiComponent = {}

--- Shows a 2D skeleton with its origin on the rectangle's pivot, whatever the rectangle's size.
--- It draws with the skeleton's material unless it is given another.
---@class Engine.UiSkeleton : Engine.Graphic
---@field startingAnimation string
---@field startingLoop boolean
---@field timeScale number For its state: 0, or less, freezes it. NaN and one above 100 are errors, as for every time scale.
---@field state Engine.SkeletonState? read-only Null while it shows nothing.
Engine.UiSkeleton = {}

--- Begins anew from the asset; creation does it too. When that is unusable it logs why, and shows nothing.
function Engine.UiSkeleton:Initialize() end

---@class Engine.Vector2
---@field x number
---@field y number
---@field zero Engine.Vector2 static, read-only
---@field one Engine.Vector2 static, read-only
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector2 read-only The same direction at length 1, or zero when there is no direction.
---@field up Engine.Vector2 static, read-only
---@field down Engine.Vector2 static, read-only
---@field left Engine.Vector2 static, read-only
---@field right Engine.Vector2 static, read-only
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator unm: Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator div(number): Engine.Vector2
Engine.Vector2 = {}

---@param x number
---@param y number
---@return Engine.Vector2
function Engine.Vector2.New(x, y) end

---@return Engine.Vector2
function Engine.Vector2.New() end

---@return Engine.Vector2
function Engine.Vector2:Clone() end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Dot(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Distance(a, b) end

--- The unsigned angle between two directions in degrees; 0 when either is zero.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Angle(a, b) end

--- `t` is clamped to 0..1.
---@param from Engine.Vector2
---@param to Engine.Vector2
---@param t number `t` is clamped to 0..1.
---@return Engine.Vector2
function Engine.Vector2.Lerp(from, to, t) end

---@param from Engine.Vector2
---@param to Engine.Vector2
---@param t number
---@return Engine.Vector2
function Engine.Vector2.LerpUnclamped(from, to, t) end

--- The product axis by axis.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return Engine.Vector2
function Engine.Vector2.Scale(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return Engine.Vector2
function Engine.Vector2.Min(a, b) end

---@param a Engine.Vector2
---@param b Engine.Vector2
---@return Engine.Vector2
function Engine.Vector2.Max(a, b) end

--- Steps at most `maxDistance` towards the target and never past it.
---@param current Engine.Vector2
---@param target Engine.Vector2
---@param maxDistance number
---@return Engine.Vector2
function Engine.Vector2.MoveTowards(current, target, maxDistance) end

---@param v Engine.Vector2
---@param maxLength number
---@return Engine.Vector2
function Engine.Vector2.ClampMagnitude(v, maxLength) end

--- Positive when `b` lies anticlockwise of `a`.
---@param a Engine.Vector2
---@param b Engine.Vector2
---@return number
function Engine.Vector2.Cross(a, b) end

--- A point or direction in left-handed space: x right, y up, z forward.
---@class Engine.Vector3
---@field x number
---@field y number
---@field z number
---@field forward Engine.Vector3 static, read-only
---@field back Engine.Vector3 static, read-only
---@field zero Engine.Vector3 static, read-only
---@field one Engine.Vector3 static, read-only
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector3 read-only The same direction at length 1, or zero when there is no direction.
---@field up Engine.Vector3 static, read-only
---@field down Engine.Vector3 static, read-only
---@field left Engine.Vector3 static, read-only
---@field right Engine.Vector3 static, read-only
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator unm: Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator div(number): Engine.Vector3
Engine.Vector3 = {}

---@param x number
---@param y number
---@param z number?
---@return Engine.Vector3
function Engine.Vector3.New(x, y, z) end

---@return Engine.Vector3
function Engine.Vector3.New() end

---@return Engine.Vector3
function Engine.Vector3:Clone() end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Dot(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Distance(a, b) end

--- The unsigned angle between two directions in degrees; 0 when either is zero.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return number
function Engine.Vector3.Angle(a, b) end

--- `t` is clamped to 0..1.
---@param from Engine.Vector3
---@param to Engine.Vector3
---@param t number `t` is clamped to 0..1.
---@return Engine.Vector3
function Engine.Vector3.Lerp(from, to, t) end

---@param from Engine.Vector3
---@param to Engine.Vector3
---@param t number
---@return Engine.Vector3
function Engine.Vector3.LerpUnclamped(from, to, t) end

--- The product axis by axis.
---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Scale(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Min(a, b) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Max(a, b) end

--- Steps at most `maxDistance` towards the target and never past it.
---@param current Engine.Vector3
---@param target Engine.Vector3
---@param maxDistance number
---@return Engine.Vector3
function Engine.Vector3.MoveTowards(current, target, maxDistance) end

---@param v Engine.Vector3
---@param maxLength number
---@return Engine.Vector3
function Engine.Vector3.ClampMagnitude(v, maxLength) end

---@param a Engine.Vector3
---@param b Engine.Vector3
---@return Engine.Vector3
function Engine.Vector3.Cross(a, b) end

---@class Engine.Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field zero Engine.Vector4 static, read-only
---@field one Engine.Vector4 static, read-only
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector4 read-only The same direction at length 1, or zero when there is no direction.
---@operator add(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator unm: Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator div(number): Engine.Vector4
Engine.Vector4 = {}

---@param x number
---@param y number
---@param z number
---@param w number
---@return Engine.Vector4
function Engine.Vector4.New(x, y, z, w) end

---@return Engine.Vector4
function Engine.Vector4.New() end

---@return Engine.Vector4
function Engine.Vector4:Clone() end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Dot(a, b) end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Distance(a, b) end

--- The unsigned angle between two directions in degrees; 0 when either is zero.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@return number
function Engine.Vector4.Angle(a, b) end

--- `t` is clamped to 0..1.
---@param from Engine.Vector4
---@param to Engine.Vector4
---@param t number `t` is clamped to 0..1.
---@return Engine.Vector4
function Engine.Vector4.Lerp(from, to, t) end

---@param from Engine.Vector4
---@param to Engine.Vector4
---@param t number
---@return Engine.Vector4
function Engine.Vector4.LerpUnclamped(from, to, t) end

--- The product axis by axis.
---@param a Engine.Vector4
---@param b Engine.Vector4
---@return Engine.Vector4
function Engine.Vector4.Scale(a, b) end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return Engine.Vector4
function Engine.Vector4.Min(a, b) end

---@param a Engine.Vector4
---@param b Engine.Vector4
---@return Engine.Vector4
function Engine.Vector4.Max(a, b) end

--- Steps at most `maxDistance` towards the target and never past it.
---@param current Engine.Vector4
---@param target Engine.Vector4
---@param maxDistance number
---@return Engine.Vector4
function Engine.Vector4.MoveTowards(current, target, maxDistance) end

---@param v Engine.Vector4
---@param maxLength number
---@return Engine.Vector4
function Engine.Vector4.ClampMagnitude(v, maxLength) end

--- The triangles of one graphic, in the space of its rectangle.
--- A quad is four vertices: top left, top right, bottom right, bottom left.
---@class Engine.VertexBuffer : Engine.Object
---@field vertexCount integer read-only
Engine.VertexBuffer = {}

--- From top to bottom.
---@class Engine.VerticalLayoutGroup : Engine.LineLayoutGroup
Engine.VerticalLayoutGroup = {}

--- Reports taps, and the drags of a `Camera3dDragable`, to the table "AssignMapMgr".
---@class Game.Assign.AssignMapCamera : Game.TzCamera.Camera3D
---@field m_pWorldMap Game.Assign.AssignMapMgr?
---@field IsCanMoved boolean
Game.Assign.AssignMapCamera = {}

--- The map on which units are dragged to their posts.
---@class Game.Assign.AssignMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.Assign.AssignMapCamera?
Game.Assign.AssignMapMgr = {}

--- Plays one channel of the `SoundManager` on the audio source of its object, and obeys that channel's switch.
--- Fades and volume changes need an active object, and each ends by returning to `MainVoice`.
---@class Game.Audio.AudioSourceAgent : Engine.Component

--- What a battle shares: its side anchors, its clock and its time scale. Scripts call `Init` and `UnInit` around one.
---@class Game.Battle.Mgr.BattleMgr : Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr
---@field BattleAudioPath string static, read-only
---@field AttackSide Engine.Transform? The battle scene sets these.
---@field DefenseSide Engine.Transform?
---@field DeathDissolve Engine.Material? What the materials of a dying hero are copied from; loaded on first use.
---@field Time number read-only
---@field TimeScale number read-only
---@field LastTimeScale number read-only What `SetTimeScale` last chose, to return to after a temporary change.
Game.Battle.Mgr.BattleMgr = {}

--- Advances the clock by seconds of battle time and, while initialised, the moving effects.
---@param deltaTime number
function Game.Battle.Mgr.BattleMgr:Tick(deltaTime) end

--- Both reach the timelines, the actors' clocks and clips, and the heroes' effects. A scale is from 0 to 100, as
--- every time scale.
---@param timeScale number
function Game.Battle.Mgr.BattleMgr:SetTimeScale(timeScale) end

--- Both reach the timelines, the actors' clocks and clips, and the heroes' effects. A scale is from 0 to 100, as
--- every time scale.
---@param timeScale number
function Game.Battle.Mgr.BattleMgr:SetTimeScaleNoLast(timeScale) end

---@param actionNames string[]?
function Game.Battle.Mgr.BattleMgr:PreloadLoadActionResources(actionNames) end

--- Sees that an instance of each effect waits in its pool.
---@param effects string[]?
function Game.Battle.Mgr.BattleMgr:PrepareGameEffects(effects) end

--- The root of a battle scene. It hands `BattleMgr` the children "Attack/Side" and "Defense/Side", and ticks it and
--- then "TurnBattleMgr.UpdateTick" in battle time.
---@class Game.Battle.TurnBattle : Game.Mgr.BaseLuaMgr
---@field m_nTurnBattleCamera Game.Battle.TurnBattleCamera?
Game.Battle.TurnBattle = {}

--- Never pans, and reports taps to "TurnBattleMgr.ActorClick".
---@class Game.Battle.TurnBattleCamera : Game.TzCamera.Camera3D
---@field mBattle Game.Battle.TurnBattle?
---@field IsCanMoved boolean
Game.Battle.TurnBattleCamera = {}

--- Shows the city by day, by night or in snow, and blends from one to another in two seconds.
---
--- The sky's material blends "_MainTex" into "_MainTex_2", and each building's "_CusLightMap" into
--- "_CusNightLightMap", by "_DtoN". Only the renderers' own copies change. A missing lightmap is the day's.
---@class Game.City.LightmapMgr : Engine.Component
---@field mDayLightmapTexs (Engine.Texture?)[]
---@field mDaySkyTex Engine.Texture?
---@field mNightLightmapTexs (Engine.Texture?)[]
---@field mNightSkyTex Engine.Texture?
---@field mSnowLightmapTexs (Engine.Texture?)[]
---@field mSnowSkyTex Engine.Texture?
---@field mSkyRenderer Engine.MeshRenderer?
---@field mBuildRenderers (Engine.MeshRenderer?)[]
Game.City.LightmapMgr = {}

--- One record for each day lightmap, as they were at creation.
---@return Engine.Lightmap[]
function Game.City.LightmapMgr:GetDayLightDatas() end

---@return Engine.Lightmap[]
function Game.City.LightmapMgr:GetNightLightDatas() end

---@return Engine.Lightmap[]
function Game.City.LightmapMgr:GetSnowLightDatas() end

--- Each makes those records the scene's lightmaps.
function Game.City.LightmapMgr:SetLightmapDay() end

--- Each makes those records the scene's lightmaps.
function Game.City.LightmapMgr:SetLightmapNight() end

--- Each makes those records the scene's lightmaps.
function Game.City.LightmapMgr:SetLightmapSnow() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetFirstDayLightmapTex() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetFirstNightLightmapTex() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetFirstSnowLightmapTex() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetDaySkyTex() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetNightSkyTex() end

---@return Engine.Texture?
function Game.City.LightmapMgr:GetSnowSkyTex() end

--- The weather's first lightmap; null when it has none.
---@param weather integer
---@return Engine.Texture?
function Game.City.LightmapMgr:GetWeatherLightmapTex(weather) end

--- Starts the blend to a weather.
---@param curWeather integer
function Game.City.LightmapMgr:SetWeatherChanging(curWeather) end

--- Shows a weather at once.
---@param weather integer
function Game.City.LightmapMgr:InitWeatherOriginal(weather) end

--- Loads a weather as the target of the blend.
---@param weather integer
function Game.City.LightmapMgr:InitWeatherChanging(weather) end

--- Hands the materials the blend's position.
function Game.City.LightmapMgr:DoWeatherChanging() end

--- The root of the city scene. It wires the child "CityCamera" and ticks "MainCityMgr.UpdateTick".
---@class Game.City.MainCity : Game.Mgr.BaseLuaMgr
---@field mMainCityCamera Game.City.MainCityCamera?
Game.City.MainCity = {}

--- Only kept for scripts.
---@param building Engine.Transform?
function Game.City.MainCity:SelectBuilding(building) end

--- Pans in the x-y plane, where `mapLimit` bounds its own position: least x, greatest y, greatest x, least y.
--- It reports drags, and taps on objects tagged "Building", to the table "MainCityMgr".
---@class Game.City.MainCityCamera : Game.TzCamera.Camera3D
---@field mCity Game.City.MainCity?
---@field IsCanMoved boolean
Game.City.MainCityCamera = {}

--- The texts shown to players, by id, and the catalogues of regions and languages. Main thread only.
--- What a catalogue lacks reads as "" or 0. A record whose id is no integer is logged and left out.
---@class Game.Common.Localization
---@field DEFAULT_REGION string static, read-only
---@field DEFAULT_LANGUAGE string static, read-only
---@field bInited boolean static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field currentRegion string static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field currentLanguage string static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field regionCodeTable table<string, string[]>? static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field regionIdTable table<integer, string[]>? static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field languageCodeTable table<string, string[]>? static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
---@field languageIdTable table<integer, string[]>? static These are to read or assign. `init` fills the region and the language from "app.zqt" while they are empty.
Game.Common.Localization = {}

--- Loads everything afresh. Gives 0, or what is missing: -1 the region table, -2 the language table,
--- -3 a folder for the language, -4 the text table.
---@return integer
function Game.Common.Localization.init() end

function Game.Common.Localization.destroy() end

--- Loads the tables if need be. An unknown id is logged and gives "".
---@param id integer
---@return string
function Game.Common.Localization.text(id) end

---@param code string
---@return integer
function Game.Common.Localization.regionID(code) end

---@param id integer
---@return string
function Game.Common.Localization.regionCode(id) end

---@param code string
---@return string
function Game.Common.Localization.regionName(code) end

---@param id integer
---@return string
function Game.Common.Localization.regionName(id) end

---@param code string
---@return string
function Game.Common.Localization.regionFlag(code) end

---@param id integer
---@return string
function Game.Common.Localization.regionFlag(id) end

---@param code string
---@return string
function Game.Common.Localization.regionMoney(code) end

---@param code string
---@return integer
function Game.Common.Localization.languageCustomID(code) end

---@param customID integer
---@return string
function Game.Common.Localization.languageCode(customID) end

---@param code string
---@return string
function Game.Common.Localization.languageName(code) end

---@param customID integer
---@return string
function Game.Common.Localization.languageName(customID) end

---@param code string
---@return string
function Game.Common.Localization.languageDirectory(code) end

--- "en" for an unknown language.
---@param code string
---@return string
function Game.Common.Localization.translationCode(code) end

--- Reveals the text on its object over time, by rewriting it.
---@class Game.Effect.FXTypeWriter : Engine.Component
---@field mode Game.Effect.FXTypeWriter.Mode
---@field playOnStart boolean
---@field myEvent Engine.Event Runs at the end.
---@field charsPerSecond integer
---@field totalTime integer Seconds; unless 0, it sets `charsPerSecond` at each `Play`.
---@field delay number Seconds before the reveal: none below 0, and NaN is an error, as for every delay.
Game.Effect.FXTypeWriter = {}

function Game.Effect.FXTypeWriter:Play() end

--- Ends a reveal and shows the whole text.
function Game.Effect.FXTypeWriter:OnFinish() end

--- Runs sine waves through the heights of its object's own mesh.
---@class Game.Effect.FXWave : Engine.Component
---@field scale number
---@field speed number
---@field useOriginal boolean One diagonal wave in place of two that cross.
---@field refreshNormals boolean
---@field fixedVertex Engine.Vector2[] Inclusive ranges of the vertices that stay still.
Game.Effect.FXWave = {}

--- Blurs its camera's picture, at a quarter of its size, with a shader that averages four taps.
---@class Game.Effect.ScreenBlur : Engine.ImageEffect
---@field BlurBoxShader Engine.Shader? Unless set, "ScreenBlur" of the bundle "_Shader/". Without one the picture stays sharp.
---@field BlurSize number
Game.Effect.ScreenBlur = {}

--- One pass; each further iteration reaches `BlurSize` pixels farther.
---@param source Engine.RenderTexture
---@param dest Engine.RenderTexture?
---@param iteration integer
function Game.Effect.ScreenBlur:FourTapCone(source, dest, iteration) end

function Game.Effect.ScreenBlur:OnDisable() end

--- Throws a transform about in its local x and y, and puts it back afterwards. Disabling it leaves it where it is.
---@class Game.Effect.Shake : Engine.Component
---@field target Engine.Transform? Without one, its own.
---@field playOnEnable boolean
---@field shakeDelay number Seconds before the first throw: none below 0, and NaN is an error, as for every delay.
---@field shakeStrength number The farthest throw along each axis.
---@field shakeRate number Seconds between throws; 0 is every frame. None below 0, and NaN is an error, as for every delay.
---@field shakeTime number 0 shakes until stopped.
Game.Effect.Shake = {}

--- Starts a shake, also beside one that runs.
function Game.Effect.Shake:Play() end

--- Starts a shake, also beside one that runs.
---@param strength number
---@param rate number
---@param time number
function Game.Effect.Shake:Play(strength, rate, time) end

--- The target is back within one `shakeRate`.
function Game.Effect.Shake:Stop() end

--- Shows timed lines, once from its first frame, in the text on its object and through its typewriter.
---@class Game.Effect.Subtitle : Engine.Component
---@field localizedID integer[] One text id a line.
---@field timeStamp number[] For each line, the seconds from the start.
---@field text string[] Replaces the localized lines, index by index.
Game.Effect.Subtitle = {}

--- Reveals the text on its object glyph by glyph, by hiding the rest in the mesh. Until it is played all are hidden.
---@class Game.Effect.TypeWriter : Engine.MeshModifier
---@field playOnStart boolean
---@field charsPerSecond integer
---@field delay number Seconds before the first glyph: none below 0, and NaN is an error, as for every delay.
---@field speedRatio number Scales the time of the reveal: from 0 to 100, as every time scale.
---@field myEvent Engine.Event Runs at the end, after `onFinish`.
---@field onFinish function?
---@field IsPlaying boolean read-only From the first revealed glyph to the end.
Game.Effect.TypeWriter = {}

function Game.Effect.TypeWriter:Play() end

--- Ends a reveal and shows every glyph.
function Game.Effect.TypeWriter:OnFinish() end

---@class Game.Effect.TypeWriter.LuaExecute
Game.Effect.TypeWriter.LuaExecute = {}

---@param callback function?
---@return function?
function Game.Effect.TypeWriter.LuaExecute.New(callback) end

--- Shades every quad, and so every glyph, from one colour at its top to another at its bottom.
---@class Game.Effect.UIGradient : Engine.MeshModifier
---@field topColor Engine.Color32
---@field bottomColor Engine.Color32
Game.Effect.UIGradient = {}

--- Turns the lines of the text on its object into columns, which run downwards and follow from right to left.
---@class Game.Effect.VirticalText : Engine.MeshModifier
---@field spacing number From one character to the next, in font sizes.
Game.Effect.VirticalText = {}

--- A mesh from given arrays.
---@class Game.Gizmo.GizmoPlane : Engine.Component
---@field vertices Engine.Vector3[]
---@field uv Engine.Vector2[]
---@field triangles integer[]
Game.Gizmo.GizmoPlane = {}

--- Rebuilds the mesh from the fields. Throws when they do not fit each other.
function Game.Gizmo.GizmoPlane:Set() end

--- Rebuilds the mesh from the fields. Throws when they do not fit each other.
---@param newVertices Engine.Vector3[]
---@param newUV Engine.Vector2[]
---@param newTriangles integer[]
function Game.Gizmo.GizmoPlane:Set(newVertices, newUV, newTriangles) end

--- Tints the renderer's own copy of its material.
---@param color Engine.Color
function Game.Gizmo.GizmoPlane:SetColor(color) end

---@param material Engine.Material?
function Game.Gizmo.GizmoPlane:SetMaterial(material) end

--- Pans and zooms, and reports nothing to scripts.
---@class Game.Gve.GveMapCamera : Game.TzCamera.Camera2D
---@field m_pWorldMap Game.Gve.GveMapMgr?
---@field IsCanMoved boolean
Game.Gve.GveMapCamera = {}

--- The flat map, seen through an orthographic camera.
---@class Game.Gve.GveMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.Gve.GveMapCamera?
Game.Gve.GveMapMgr = {}

--- Base of the game's components that are initialised apart from being created.
---@class Game.Helper.BaseBehaviour : Engine.Component
Game.Helper.BaseBehaviour = {}

function Game.Helper.BaseBehaviour:Init() end

function Game.Helper.BaseBehaviour:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_GameManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.GameManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_GameManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_GameManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_GameManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_GameManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_GameManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_GameManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_GameManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_LuaManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.LuaManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_LuaManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_LuaManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_LuaManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_LuaManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_LuaManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_LuaManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_LuaManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_NetworkManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.NetworkManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_NetworkManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_NetworkManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_NetworkManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_NetworkManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_NetworkManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_NetworkManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_NetworkManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.ObjectPoolManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_ResourceManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.ResourceManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_ResourceManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_ResourceManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_ResourceManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_ResourceManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_ResourceManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_ResourceManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_ResourceManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_SoundManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.SoundManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_SoundManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_SoundManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_SoundManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_SoundManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_SoundManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_SoundManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_SoundManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_ClientFramework_TimerManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.TimerManager? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_ClientFramework_TimerManager = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_ClientFramework_TimerManager.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_ClientFramework_TimerManager.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_ClientFramework_TimerManager.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_ClientFramework_TimerManager:DestroySelf() end

function Game.Helper.MonoSingleton_ClientFramework_TimerManager:Init() end

function Game.Helper.MonoSingleton_ClientFramework_TimerManager:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr : Game.Helper.BaseBehaviour
---@field Ins Game.Sdk.AnalyticsMgr? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr:DestroySelf() end

function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr:Init() end

function Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr:UnInit() end

--- Base of the component managers: one of each, found in the scene or created under "BootObj" on first use.
--- Main thread only. Scripts reach `Ins` and the rest through the manager's own table and through the base's in
--- `Game.Helper`.
---@class Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr : Game.Helper.BaseBehaviour
---@field Ins Game.Sdk.QuinceSdkMgr? static, read-only Null, with a log line that says why, when it is marked destroyed or cannot be created.
Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr = {}

--- Destroys the instance's object, and lets `Ins` make a new one.
function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr.ClearDestroy() end

---@return boolean
function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr.HasInstance() end

--- Destroys the instance's object; `Ins` gives null from now on.
function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr.DestroyInstance() end

--- Destroys its object and forgets the instance; the next `Ins` makes a new one.
function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr:DestroySelf() end

function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr:Init() end

function Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr:UnInit() end

--- Base of the plain managers: one instance of each, built and initialised on first use. Main thread only.
---@class Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr : Engine.Object
---@field EmptyTypes string[] static, read-only
---@field Ins Game.Battle.Mgr.BattleMgr static, read-only Never null.
Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr = {}

function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr.CreateInstance() end

---@return boolean
function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr.HasInstance() end

--- Forgets the instance without `UnInit`. Its memory lasts until the end of the frame at least.
function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr.DestroyInstance() end

function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr:DestroySelf() end

function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr:Init() end

function Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr:UnInit() end

--- Base of the plain managers: one instance of each, built and initialised on first use. Main thread only.
---@class Game.Helper.Singleton_Game_Logic_GameObjMgr : Engine.Object
---@field EmptyTypes string[] static, read-only
---@field Ins Game.Logic.GameObjMgr static, read-only Never null.
Game.Helper.Singleton_Game_Logic_GameObjMgr = {}

function Game.Helper.Singleton_Game_Logic_GameObjMgr.CreateInstance() end

---@return boolean
function Game.Helper.Singleton_Game_Logic_GameObjMgr.HasInstance() end

--- Forgets the instance without `UnInit`. Its memory lasts until the end of the frame at least.
function Game.Helper.Singleton_Game_Logic_GameObjMgr.DestroyInstance() end

function Game.Helper.Singleton_Game_Logic_GameObjMgr:DestroySelf() end

function Game.Helper.Singleton_Game_Logic_GameObjMgr:Init() end

function Game.Helper.Singleton_Game_Logic_GameObjMgr:UnInit() end

--- The component on an actor's root object, and all that scripts see of the actor: they also reach the operations of
--- its `AnimaComponent` and some of its `FightComponent` through it. What needs a missing record or component does
--- nothing, and answers false or null.
---@class Game.Logic.ActorBehaviour : Engine.Component
---@field mActorId integer The game's own id; a spawn with 0 takes the record's `ObjId`.
---@field mActorType Game.Logic.ActorTypeDef
---@field mShape string
---@field mCampType Game.Logic.ActorCampType
---@field mPos integer
---@field mBodyType Game.Logic.ActorBodyType
---@field Obj Engine.SceneObject?
Game.Logic.ActorBehaviour = {}

--- `rootObj` is this component's own object.
---@param rootObj Engine.SceneObject? `rootObj` is this component's own object.
---@param actorId integer
---@param shape string?
---@param campType Game.Logic.ActorCampType
---@param pos integer
---@param bodyType Game.Logic.ActorBodyType
function Game.Logic.ActorBehaviour:SpawnHero(rootObj, actorId, shape, campType, pos, bodyType) end

---@param rootObj Engine.SceneObject?
---@param actorId integer
---@param shape string?
function Game.Logic.ActorBehaviour:SpawnNpc(rootObj, actorId, shape) end

---@param rootObj Engine.SceneObject?
---@param actorId integer
---@param shape string?
function Game.Logic.ActorBehaviour:SpawnUiModel(rootObj, actorId, shape) end

--- Takes a new record in place of the one it has.
---@param rootObj Engine.SceneObject?
---@return Game.Logic.ActorHandle
function Game.Logic.ActorBehaviour:AttachActorRoot(rootObj) end

function Game.Logic.ActorBehaviour:DetachActorRoot() end

function Game.Logic.ActorBehaviour:ReattachActor() end

---@return Game.Logic.ActorHandle
function Game.Logic.ActorBehaviour:GetActorHandle() end

---@return Game.Logic.ActorHandle?
function Game.Logic.ActorBehaviour:GetActorRoot() end

--- The related object of that name, else the descendant, else the root. Null only for an empty name.
---@param boneName string?
---@return Engine.Transform?
function Game.Logic.ActorBehaviour:GetAttachPoint(boneName) end

--- The skinned meshes that were active when the actor was created.
---@return (Engine.SkinnedMeshRenderer?)[]
function Game.Logic.ActorBehaviour:GetAllRenderlist() end

---@param renderName string
---@return (Engine.Material?)[]?
function Game.Logic.ActorBehaviour:GetMaterialsByName(renderName) end

---@param light Engine.Transform?
function Game.Logic.ActorBehaviour:SetShadowEffectLight(light) end

---@param volume number
function Game.Logic.ActorBehaviour:SetSoundVolume(volume) end

function Game.Logic.ActorBehaviour:CustumLateUpdate() end

--- The pool has just made the copy. This is apart from the component's own `OnCreate`, which has run before.
function Game.Logic.ActorBehaviour:OnCreate() end

--- The copy has been handed out, and is active.
function Game.Logic.ActorBehaviour:OnGet() end

--- Also undoes a death, so that the pool's next user gets a whole figure.
function Game.Logic.ActorBehaviour:OnRecycle() end

--- Plays the action `skillDispId` as a skill, and tells whether it runs.
---@param skillId string?
---@param skillDispId string?
---@param seq integer
---@param parameters table<string, integer>?
---@return boolean
function Game.Logic.ActorBehaviour:AttackBySkillID(skillId, skillDispId, seq, parameters) end

--- True once the request has been passed on to the action manager.
---@param actionName string
---@param autoPlay boolean
---@param stopConflictAction boolean
---@param gameObjects (Engine.SceneObject?)[]?
---@return boolean
function Game.Logic.ActorBehaviour:PlayAction(actionName, autoPlay, stopConflictAction, gameObjects) end

---@param originalPos Engine.Vector3
function Game.Logic.ActorBehaviour:UpdateOriginalPos(originalPos) end

---@param effectId string?
---@param effectPath string?
---@param attachPath string?
---@param lifeTime number
---@return Engine.SceneObject?
function Game.Logic.ActorBehaviour:AddEffect(effectId, effectPath, attachPath, lifeTime) end

--- Gives an instance back now; one that is back already stays as it is.
---@param effectObj Engine.SceneObject?
function Game.Logic.ActorBehaviour:RecycleEffect(effectObj) end

--- Dissolves the figure over two seconds and then hides it.
function Game.Logic.ActorBehaviour:DoDead() end

function Game.Logic.ActorBehaviour:ResetDead() end

--- `len` is the fade in seconds.
---@param anim string
---@param len number `len` is the fade in seconds.
---@param mode Engine.PlayMode
---@param speed number
function Game.Logic.ActorBehaviour:CrossFadeAnim(anim, len, mode, speed) end

---@param anim string
function Game.Logic.ActorBehaviour:CrossFade(anim) end

---@param anim string
function Game.Logic.ActorBehaviour:Play(anim) end

---@param anim string
---@param mode Engine.PlayMode
---@param speed number
function Game.Logic.ActorBehaviour:PlayAnim(anim, mode, speed) end

---@param anim string
function Game.Logic.ActorBehaviour:PlayQueuedAnim(anim) end

---@param anim string
---@return boolean
function Game.Logic.ActorBehaviour:IsHasAnim(anim) end

---@param anim string
---@return boolean
function Game.Logic.ActorBehaviour:IsPlayAnim(anim) end

function Game.Logic.ActorBehaviour:StopAnim() end

---@param speed number
function Game.Logic.ActorBehaviour:SetAnimSpeed(speed) end

function Game.Logic.ActorBehaviour:PlayIdle() end

function Game.Logic.ActorBehaviour:PlayWalk() end

function Game.Logic.ActorBehaviour:PlayFight() end

function Game.Logic.ActorBehaviour:PlayFly2() end

function Game.Logic.ActorBehaviour:PlayMuse2() end

function Game.Logic.ActorBehaviour:PlayAttack() end

function Game.Logic.ActorBehaviour:PlaySkill1() end

function Game.Logic.ActorBehaviour:PlaySkill2() end

function Game.Logic.ActorBehaviour:PlayMagic() end

function Game.Logic.ActorBehaviour:PlayHit() end

function Game.Logic.ActorBehaviour:PlayMuse1() end

function Game.Logic.ActorBehaviour:PlayMuse3() end

function Game.Logic.ActorBehaviour:PlayFly1() end

function Game.Logic.ActorBehaviour:PlayFly3() end

function Game.Logic.ActorBehaviour:PlayShow() end

function Game.Logic.ActorBehaviour:PlayWin() end

function Game.Logic.ActorBehaviour:PlayYunyou() end

function Game.Logic.ActorBehaviour:PlayChangyou() end

function Game.Logic.ActorBehaviour:PlayShuaitou() end

--- A handle to an actor's record, in the form that scripts can hold too.
---@class Game.Logic.ActorHandle
---@field isValid boolean read-only
---@field Name string read-only
---@field ObjId integer read-only
---@field ObjLinker Game.Logic.ActorBehaviour? read-only
Game.Logic.ActorHandle = {}

--- The registry of the spawned actors. Destroying or clearing one releases its record and leaves its scene object.
---@class Game.Logic.GameObjMgr : Game.Helper.Singleton_Game_Logic_GameObjMgr
---@field GameActors Game.Logic.ActorHandle[] In the order of their spawns. An entry whose record was released is dropped at the next walk.
Game.Logic.GameObjMgr = {}

--- Gives the object's `ActorBehaviour` a new record; empty when there is no such component.
---@param rootObj Engine.SceneObject?
---@return Game.Logic.ActorHandle
function Game.Logic.GameObjMgr:SpawnActor(rootObj) end

---@param handle Game.Logic.ActorHandle
function Game.Logic.GameObjMgr:AddActor(handle) end

---@param delta integer
function Game.Logic.GameObjMgr:UpdateLogic(delta) end

--- Every hero's clips and effects take this speed: from 0 to 100, as every time scale.
---@param speed number
function Game.Logic.GameObjMgr:SetTimeScale(speed) end

--- The first that matches, or an empty handle.
---@param objId integer
---@return Game.Logic.ActorHandle
function Game.Logic.GameObjMgr:GetActor(objId) end

---@param actorId integer
---@return Game.Logic.ActorHandle
function Game.Logic.GameObjMgr:GetActorByActorId(actorId) end

---@return (Game.Logic.ActorBehaviour?)[]
function Game.Logic.GameObjMgr:GetAllActorBehaviour() end

---@param objId integer
function Game.Logic.GameObjMgr:DestroyActor(objId) end

---@param actorId integer
function Game.Logic.GameObjMgr:DestroyActorByActorId(actorId) end

function Game.Logic.GameObjMgr:ClearActor() end

--- Only the heroes.
function Game.Logic.GameObjMgr:ClearBattleActors() end

--- Moves like a `MapUnitMove`, and shows the heroes of a column one by one as it leaves its start behind.
---@class Game.March.ArmyMove : Engine.Component
---@field stat integer
---@field fromPosition Engine.Vector3
---@field toPosition Engine.Vector3
---@field reback integer Not 0 on the way home, when nobody is revealed.
---@field speed number
---@field heroGameObject (Engine.SceneObject?)[]
---@field heroCount integer
---@field invokeShow integer 1 until all are shown.
---@field direction number The distance from one reveal to the next, for columns of 4, 3 and 2.
---@field direction1 number
---@field direction2 number
Game.March.ArmyMove = {}

--- Carries its object to a local position, and stays there.
---@class Game.March.MapUnitMove : Engine.Component
---@field stat integer It moves while this is 1.
---@field toPosition Engine.Vector3
---@field speed number Local units a second.
Game.March.MapUnitMove = {}

--- Pans within the diamond, and reports taps to "MarchMapMgr.OnMapClick".
---@class Game.March.MarchMapCamera : Game.TzCamera.Camera3D
---@field m_pWorldMap Game.March.MarchMapMgr?
---@field m_viewChangeSec number The period of "MarchMapMgr.ViewChangeSec", as it stands in the first frame.
---@field m_viewChangeFrame number Only kept for scripts.
---@field IsCanMoved boolean
Game.March.MarchMapCamera = {}

--- The world map: a diamond of isometric tiles. It ticks "MarchMapMgr.UpdateTick".
---@class Game.March.MarchMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.March.MarchMapCamera?
---@field m_nMapLineRoot Engine.Transform?
---@field m_nMapArmyRoot Engine.Transform?
---@field m_nMapSkyRoot Engine.Transform?
---@field m_nMaxWidth number The size of the map in tiles, and of a tile in pixels, of which 100 make a world unit.
---@field m_nMaxHeight number
---@field MAP_TILEWIDTH number
---@field MAP_TILEHEIGHT number
Game.March.MarchMapMgr = {}

--- Sets the four sizes. Until then the camera can pan nowhere but to the origin.
---@param maxWidth number
---@param maxHeight number
---@param titleWidth number
---@param titleHeight number
function Game.March.MarchMapMgr:Init(maxWidth, maxHeight, titleWidth, titleHeight) end

--- `pos` held inside the diamond, at its own height.
---@param pos Engine.Vector3 `pos` held inside the diamond, at its own height.
---@return Engine.Vector3
function Game.March.MarchMapMgr:MapBorderLimit(pos) end

--- The world x and z of a tile; tile (0, 0) is the top corner.
---@param gameCoorX integer
---@param gameCoorY integer
---@return Engine.Vector2
function Game.March.MarchMapMgr:ConvertGameToCamera(gameCoorX, gameCoorY) end

--- The base of the scene managers that a Lua table drives. It calls the table's "OnAwake" and "OnDestroy", each with
--- its scene object.
---@class Game.Mgr.BaseLuaMgr : Engine.Component
---@field mMgrName string The name of the table. When empty, `Init` takes the object's.
Game.Mgr.BaseLuaMgr = {}

--- Either lets go of the table for good.
function Game.Mgr.BaseLuaMgr:Dispose() end

--- Either lets go of the table for good.
function Game.Mgr.BaseLuaMgr:Clear() end

--- Base of the managers on the root objects of the three maps. It finds their children in the first frame; what a
--- scene lacks stays null.
---@class Game.Mgr.MapMgr : Game.Mgr.BaseLuaMgr
---@field m_nMapTerrainRoot Engine.Transform?
---@field m_nMapUnitRoot Engine.Transform?

--- Hands the scripts' reports on players and the economy to the platform's analytics sink.
---@class Game.Sdk.AnalyticsMgr : Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr
Game.Sdk.AnalyticsMgr = {}

--- Chooses the account that the setters below describe.
---@param accountId string
function Game.Sdk.AnalyticsMgr:SetAccountId(accountId) end

--- Each describes the account that `SetAccountId` chose, and does nothing before that.
---@param accountName string
function Game.Sdk.AnalyticsMgr:SetAccountName(accountName) end

--- Each describes the account that `SetAccountId` chose, and does nothing before that.
---@param level integer
function Game.Sdk.AnalyticsMgr:SetLevel(level) end

--- Each describes the account that `SetAccountId` chose, and does nothing before that.
---@param gameServer string
function Game.Sdk.AnalyticsMgr:SetGameServer(gameServer) end

--- As the others: `type` is 0 unknown, 1 male, 2 female.
---@param type integer
function Game.Sdk.AnalyticsMgr:SetGender(type) end

--- Each describes the account that `SetAccountId` chose, and does nothing before that.
---@param age integer
function Game.Sdk.AnalyticsMgr:SetAge(age) end

---@param appID string
---@param channelId string
function Game.Sdk.AnalyticsMgr:OnStart(appID, channelId) end

function Game.Sdk.AnalyticsMgr:OnEnd() end

function Game.Sdk.AnalyticsMgr:OnKill() end

---@param orderId string
---@param iapId string
---@param currencyAmount number
---@param currencyType string
---@param virtualCurrencyAmount number
---@param paymentType string
function Game.Sdk.AnalyticsMgr:OnChargeRequest(orderId, iapId, currencyAmount, currencyType, virtualCurrencyAmount, paymentType) end

---@param orderId string
function Game.Sdk.AnalyticsMgr:OnChargeSuccess(orderId) end

---@param virtualCurrencyAmount number
---@param reason string
function Game.Sdk.AnalyticsMgr:OnReward(virtualCurrencyAmount, reason) end

--- Sends the entries of `parameters` that are named by text. Their values are booleans, finite numbers, texts, and
--- sequences or text-keyed tables of these. Anything else, or a cycle, throws and sends nothing.
---@param actionId string
---@param parameters table?
function Game.Sdk.AnalyticsMgr:OnEvent(actionId, parameters) end

---@param missId string
function Game.Sdk.AnalyticsMgr:MissionOnBegin(missId) end

---@param missId string
function Game.Sdk.AnalyticsMgr:MissionOnCompleted(missId) end

---@param missId string
---@param failedCause string
function Game.Sdk.AnalyticsMgr:MissionOnFailed(missId, failedCause) end

---@param itemId string
---@param itemNumber integer
---@param priceInVirtualCurrency number
function Game.Sdk.AnalyticsMgr:ItemOnPurchase(itemId, itemNumber, priceInVirtualCurrency) end

---@param itemId string
---@param itemNumber integer
function Game.Sdk.AnalyticsMgr:ItemOnUse(itemId, itemNumber) end

--- The bridge to the publisher's SDK. Each operation calls the method of the same name on the host activity, with its
--- arguments in order, and throws when that fails. Results come later, to the script function "GameApp.SdkResult".
---@class Game.Sdk.QuinceSdkMgr : Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr
---@field Version string Of the bridge, for scripts to read.
Game.Sdk.QuinceSdkMgr = {}

function Game.Sdk.QuinceSdkMgr:Login() end

function Game.Sdk.QuinceSdkMgr:GuestLogin() end

function Game.Sdk.QuinceSdkMgr:Logout() end

function Game.Sdk.QuinceSdkMgr:Verify() end

function Game.Sdk.QuinceSdkMgr:AccountSetting() end

function Game.Sdk.QuinceSdkMgr:FaceBookBind() end

function Game.Sdk.QuinceSdkMgr:GoogleBind() end

---@param url string
---@param shareType string
function Game.Sdk.QuinceSdkMgr:FaceBookShare(url, shareType) end

---@param openId string
---@param goodName string
---@param goodId string
---@param amount string
---@param tradeNo string
---@param serverId string
---@param serverName string
---@param roleId string
---@param roleName string
---@param level integer
function Game.Sdk.QuinceSdkMgr:Pay(openId, goodName, goodId, amount, tradeNo, serverId, serverName, roleId, roleName, level) end

--- Calls the activity's "Pay" with twelve arguments.
---@param openId string
---@param goodName string
---@param goodId string
---@param amount string
---@param tradeNo string
---@param serverId string
---@param serverName string
---@param roleId string
---@param roleName string
---@param level integer
---@param isFirstCharge boolean
---@param exchangeRate integer
function Game.Sdk.QuinceSdkMgr:PayOverSeas(openId, goodName, goodId, amount, tradeNo, serverId, serverName, roleId, roleName, level, isFirstCharge, exchangeRate) end

---@param openId string
---@param userId integer
---@param roleId string
---@param roleName string
---@param level integer
---@param serverId string
---@param serverName string
---@param vip integer
---@param yuanbao integer
---@param roleCTime string
function Game.Sdk.QuinceSdkMgr:SubmitRoleCreate(openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime) end

---@param openId string
---@param userId integer
---@param roleId string
---@param roleName string
---@param level integer
---@param serverId string
---@param serverName string
---@param vip integer
---@param yuanbao integer
---@param roleCTime string
---@param loginTime string
function Game.Sdk.QuinceSdkMgr:SubmitRoleLogin(openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime, loginTime) end

---@param openId string
---@param userId integer
---@param roleId string
---@param roleName string
---@param level integer
---@param serverId string
---@param serverName string
---@param vip integer
---@param yuanbao integer
---@param roleCTime string
---@param oldLevel integer
---@param newLevel integer
---@param levelTime string
function Game.Sdk.QuinceSdkMgr:SubmitRoleLevel(openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime, oldLevel, newLevel, levelTime) end

---@param openId string
---@param userId integer
---@param roleId string
---@param roleName string
---@param level integer
---@param serverId string
---@param serverName string
---@param vip integer
---@param yuanbao integer
---@param roleCTime string
---@param yuanbaoOld integer
---@param yuanbaoChange integer
---@param yuanbaoType integer
---@param yuanbaoTime string
---@param changeMsg string
function Game.Sdk.QuinceSdkMgr:SubmitRoleYuanbao(openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime, yuanbaoOld, yuanbaoChange, yuanbaoType, yuanbaoTime, changeMsg) end

---@param openId string
---@param userId integer
---@param roleId string
---@param roleName string
---@param level integer
---@param serverId string
---@param serverName string
---@param vip integer
---@param yuanbao integer
---@param roleCTime string
---@param logoutTime string
function Game.Sdk.QuinceSdkMgr:SubmitRoleLogout(openId, userId, roleId, roleName, level, serverId, serverName, vip, yuanbao, roleCTime, logoutTime) end

---@param eventName string
function Game.Sdk.QuinceSdkMgr:AdjustTrackNormalEvent(eventName) end

---@param eventName string
---@param payAmount number
---@param currency string
function Game.Sdk.QuinceSdkMgr:AdjustTrackPayEvent(eventName, payAmount, currency) end

---@param tagName string
---@return string
function Game.Sdk.QuinceSdkMgr:GetSdkParam(tagName) end

---@param tagName string
---@return string
function Game.Sdk.QuinceSdkMgr:ReadMetaDataFromApplication(tagName) end

---@param packageName string
---@return boolean
function Game.Sdk.QuinceSdkMgr:IsInstalled(packageName) end

--- Whether the screen has a notch and its left, top, right and bottom insets, joined by "#".
---@return string
function Game.Sdk.QuinceSdkMgr:NotchScreen() end

---@param permission string
---@param isForce boolean
function Game.Sdk.QuinceSdkMgr:Authorize(permission, isForce) end

---@param phoneUrl string
function Game.Sdk.QuinceSdkMgr:CallPhone(phoneUrl) end

---@param qqUrl string
function Game.Sdk.QuinceSdkMgr:OpenQQ(qqUrl) end

function Game.Sdk.QuinceSdkMgr:ExitApp() end

function Game.Sdk.QuinceSdkMgr:QuitApp() end

--- Base of the controllers of an orthographic camera over a map that is centred on the origin of the x-y plane.
---@class Game.TzCamera.Camera2D : Game.TzCamera.TouchCamera
---@field subCamera Engine.Camera? Kept in step with the zoom.
---@field pixelsPerUnit number
---@field mapSize Engine.Vector2 In pixels.
---@field mapExpand Engine.Vector4 More room to pan, in world units: above, right, below, left.
---@field defaultSize number Taken in the first frame; 0 becomes the camera's size.
---@field defaultPos Engine.Vector2 Moved to in the first frame, unless it is zero.
---@field position Engine.Vector3
Game.TzCamera.Camera2D = {}

---@param position Engine.Vector3
function Game.TzCamera.Camera2D:MoveTo(position) end

--- Ignores the limits, and remembers the position for `TweenAllBack`.
---@param pos Engine.Vector3
---@param duration number
function Game.TzCamera.Camera2D:TweenPosTo(pos, duration) end

---@param offset Engine.Vector3
---@param duration number
function Game.TzCamera.Camera2D:TweenPosBy(offset, duration) end

---@param pos Engine.Vector3
---@param duration number
function Game.TzCamera.Camera2D:TweenPosToInBound(pos, duration) end

--- Gives the seconds that it will take; 0 when refused.
---@param pos Engine.Vector3
---@param speed number
---@return number
function Game.TzCamera.Camera2D:TweenPosToInBoundAtSpeed(pos, speed) end

--- Remembers the size and the duration for the two below, which are never refused.
---@param size number
---@param duration number
function Game.TzCamera.Camera2D:TweenSizeTo(size, duration) end

--- These two tween back to what was remembered: the size, or the size and the position.
function Game.TzCamera.Camera2D:TweenSizeBack() end

--- These two tween back to what was remembered: the size, or the size and the position.
function Game.TzCamera.Camera2D:TweenAllBack() end

function Game.TzCamera.Camera2D:TweenStop() end

---@param strength number
---@param rate number
---@param time number
function Game.TzCamera.Camera2D:Shake(strength, rate, time) end

function Game.TzCamera.Camera2D:RecoverDefalutSize() end

--- Makes a press on the 2D collider of its object start a drag under a `Camera2D`.
---@class Game.TzCamera.Camera2dDragable : Engine.Component
Game.TzCamera.Camera2dDragable = {}

--- Base of the controllers of a perspective camera over the x-z ground. It zooms by the field of view.
---
--- A finger's movement is measured through the scene's main camera at depth 0, so that one must be orthographic.
---@class Game.TzCamera.Camera3D : Game.TzCamera.TouchCamera
---@field uiCamera Engine.Camera? Follows the driven camera's field of view and position.
---@field mapLimit Engine.Vector4 The ground that the corners of the view may reach: least x, greatest z, greatest x, least z. The view is measured on the colliders tagged "MapDrager".
Game.TzCamera.Camera3D = {}

--- Clicks what lies under the pointer, whatever the UI shows there.
function Game.TzCamera.Camera3D:CheckOnClick() end

--- Pans to `pos` as far as the limits allow, replacing a running tween of the position.
---@param pos Engine.Vector3
---@param duration number
function Game.TzCamera.Camera3D:TweenPosTo(pos, duration) end

function Game.TzCamera.Camera3D:StopTweenPosTo() end

--- Zooms to `size` as far as the limits allow, replacing a running tween of the orthographic size.
---@param size number
---@param duration number
function Game.TzCamera.Camera3D:TweenSizeTo(size, duration) end

function Game.TzCamera.Camera3D:StopTweenSizeTo() end

--- Makes a press on the collider of its object start a drag under a `Camera3D`.
---@class Game.TzCamera.Camera3dDragable : Engine.Component
Game.TzCamera.Camera3dDragable = {}

--- What `Camera2D` and `Camera3D` share: the gestures, the momentum and the settings for both. It drives the camera
--- on its own object, and does nothing without one.
---@class Game.TzCamera.TouchCamera : Engine.Component
---@field mBlur Game.Effect.ScreenBlur?
---@field enableTouchEffect boolean
---@field moveDecay number The share of the momentum that each frame takes away.
---@field moveSpeed number A factor on every pan step.
---@field horizontalLock boolean
---@field verticalLock boolean
---@field taglock boolean The UI blocks gestures and clicks.
---@field zoomLock boolean
---@field zoomInLimit number The resting range of the field of view, or of the orthographic size.
---@field zoomOutLimit number
---@field zoomSpeed number For each pixel of a pinch.
---@field zoomRestrict number How far a pinch may leave the resting range.
---@field zoomOffsetSpeed number Only kept for scripts.
---@field camera Engine.Camera? read-only
---@field Blur fun(self: Game.TzCamera.TouchCamera, isOn: boolean)

---@class Game.UI.CellViewEventDelegate
Game.UI.CellViewEventDelegate = {}

---@param callback function?
---@return function?
function Game.UI.CellViewEventDelegate.New(callback) end

---@class Game.UI.CellViewSizeDelegate
Game.UI.CellViewSizeDelegate = {}

---@param callback function?
---@return function?
function Game.UI.CellViewSizeDelegate.New(callback) end

--- A text whose inline tags show as faces, icons, buttons and links. Their items come from `EmojiMgr` in the frame
--- after each layout; a click on one reaches the window with the tag's id as its `paramID`.
---@class Game.UI.Emoji.EmojiText : Engine.Text
---@field text string
Game.UI.Emoji.EmojiText = {}

--- The first tag of that type and id, or null.
---@param tagType Game.UI.Emoji.TagType
---@param tagId integer
---@return Game.UI.Emoji.TagData?
function Game.UI.Emoji.EmojiText:FindTagData(tagType, tagId) end

--- One inline tag of a text. Indices and lengths count UTF-16 units.
---@class Game.UI.Emoji.TagData : Engine.Object
---@field Type Game.UI.Emoji.TagType
---@field Id integer
---@field Length integer
---@field PopulateText string What stands in the laid-out text in place of the tag; empty when the tag did not parse or has an unknown type.
---@field StartPosition Engine.Vector3 The lower left corner of its item, from that of the text's rectangle.
---@field Width number
---@field Height number
---@field Size integer The font size that it was converted for.
---@field Valid boolean Its placeholder is part of the current layout.
---@field ExpandInfo string
---@field boundList Engine.Rect[]? read-only The click areas of a link, one a row, in the space of the text's rectangle.
Game.UI.Emoji.TagData = {}

--- `param` is the text between "<t=" and ">". Parameters that do not parse are logged.
---@param param string `param` is the text between "<t=" and ">".
---@param size integer
---@return Game.UI.Emoji.TagData?
function Game.UI.Emoji.TagData.New(param, size) end

---@param index integer
function Game.UI.Emoji.TagData:SetStartIndex(index) end

---@return integer
function Game.UI.Emoji.TagData:GetStartIndex() end

---@return integer
function Game.UI.Emoji.TagData:GetEndIndex() end

--- Takes the placeholder's corner, and lowers it so that the item is centred on the line.
---@param position Engine.Vector3
function Game.UI.Emoji.TagData:SetStartPosition(position) end

---@return boolean
function Game.UI.Emoji.TagData:UseQuad() end

---@param valid boolean
function Game.UI.Emoji.TagData:SetValid(valid) end

---@param rect Engine.Rect
function Game.UI.Emoji.TagData:AddBound(rect) end

function Game.UI.Emoji.TagData:ClearBound() end

--- The bundle and the name of its item's template.
---@return string
function Game.UI.Emoji.TagData:GetPrefabAbName() end

---@return string
function Game.UI.Emoji.TagData:GetPrefabAssetName() end

--- The bundle of the sprite that an icon or a button shows.
---@return string
function Game.UI.Emoji.TagData:GetIconAssetName() end

--- Lets a script feed a recycling list. The object of a row in view is named after its data index, counted from 0.
---@class Game.UI.RecyclingListView : Engine.Component
---@field OnCellViewSize function?
---@field OnGetCellView function? Fills a row that was handed out for an index.
---@field OnCellViewVisiable function? Called once such a row is in place.
---@field Scroller Engine.RecyclingList?
---@field CellViewPrefab Game.UI.RecyclingListViewCell?
---@field CellViewSize number Of every row, unless `OnCellViewSize` is set.
Game.UI.RecyclingListView = {}

--- The count takes effect with the next reload. This one keeps the list scrolled to the same fraction.
---@param cellCount integer
---@param isReloadData boolean
function Game.UI.RecyclingListView:SetCellCount(cellCount, isReloadData) end

--- Refreshes the rows in view.
function Game.UI.RecyclingListView:RefreshUI() end

--- Null for a row that is not in view.
---@param dataIndex integer
---@return Engine.SceneObject?
function Game.UI.RecyclingListView:GetCellObj(dataIndex) end

---@param list Engine.RecyclingList?
---@return integer
function Game.UI.RecyclingListView:GetNumberOfCells(list) end

--- Along the scrolling axis. Asked for every row at each reload, and never in between.
---@param list Engine.RecyclingList?
---@param dataIndex integer
---@return number
function Game.UI.RecyclingListView:GetCellViewSize(list, dataIndex) end

--- A row that the list keeps idle or copies, filled for that index. `cellIndex` is its place among the rows in view.
---@param list Engine.RecyclingList?
---@param dataIndex integer
---@param cellIndex integer `cellIndex` is its place among the rows in view.
---@return Engine.RecyclingRow?
function Game.UI.RecyclingListView:GetCellView(list, dataIndex, cellIndex) end

--- A row of a `RecyclingListView`.
---@class Game.UI.RecyclingListViewCell : Engine.RecyclingRow
---@field OnRefreshCellView function?
Game.UI.RecyclingListViewCell = {}

--- Asks the row to show its data anew.
function Game.UI.RecyclingListViewCell:RefreshCellView() end

--- Animates something of its own object, forward or backward, and reports `TWEENFINISH`. Each kind is a class of its
--- own: `UITweenColor`, `UITweenFade`, `UITweenScale` and the others derived from it.
---@class Game.UI.Tween.UITween : Engine.Component
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field onFinish function? Runs before the window hears of the finish.
---@field ease Engine.Ease
---@field duration number In seconds, as is `delay`.
---@field loop integer The number of cycles; -1 is endless and never finishes.
---@field loopType Engine.LoopType
---@field delay number Before the first cycle: none below 0, and NaN is an error, as for every delay.
---@field playOnEnable boolean
---@field playOnStart boolean
---@field isPlaying boolean read-only
Game.UI.Tween.UITween = {}

--- Jumps to the start of that direction and runs from there. An earlier play that still runs is not stopped.
---@param forward boolean
function Game.UI.Tween.UITween:Play(forward) end

--- Ends the current play quietly and, in most kinds, goes back to the start.
function Game.UI.Tween.UITween:ToInit() end

--- With `complete` the current play first jumps to its end and reports its finish.
---@param complete boolean
function Game.UI.Tween.UITween:Kill(complete) end

---@return boolean
function Game.UI.Tween.UITween:IsPlaying() end

---@class Game.UI.Tween.UITween.OnFinish
Game.UI.Tween.UITween.OnFinish = {}

---@param callback function?
---@return function?
function Game.UI.Tween.UITween.OnFinish.New(callback) end

--- The colour of the object's graphic, else of its sprite renderer, else of that of its first active child with one.
---@class Game.UI.Tween.UITweenColor : Game.UI.Tween.UITween
---@field from Engine.Color
---@field to Engine.Color
Game.UI.Tween.UITweenColor = {}

--- The alpha of the object's canvas group.
---@class Game.UI.Tween.UITweenFade : Game.UI.Tween.UITween
---@field from number
---@field to number
Game.UI.Tween.UITweenFade = {}

---@class Game.UI.Tween.UITweenLocalPosition : Game.UI.Tween.UITween
---@field from Engine.Vector3
---@field to Engine.Vector3
Game.UI.Tween.UITweenLocalPosition = {}

--- Like `UITweenMove`, but goes back to `from` when it is disabled.
---@class Game.UI.Tween.UITweenRectPosition : Game.UI.Tween.UITween
---@field from Engine.Vector2
---@field to Engine.Vector2
Game.UI.Tween.UITweenRectPosition = {}

---@class Game.UI.Tween.UITweenScale : Game.UI.Tween.UITween
---@field from Engine.Vector3
---@field to Engine.Vector3
Game.UI.Tween.UITweenScale = {}

---@class Game.UI.Tween.UITweenSizeDelta : Game.UI.Tween.UITween
---@field from Engine.Vector2
---@field to Engine.Vector2
Game.UI.Tween.UITweenSizeDelta = {}

--- A button that reports presses, long presses and clicks to its window, with a sound and a background that shrinks.
---@class Game.UI.UIButton : Engine.Button
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field BlackColor Engine.Color static For the scripts; the button does not read it.
---@field paramID integer Sent with every event.
---@field paramID2 integer Sent with a click.
---@field clickInterval integer The milliseconds for which a click leaves it non-interactable.
---@field audioID integer See `PlayClickSound`.
---@field pressThreshold integer The milliseconds after which a press is a long one.
---@field bgImg Engine.Image? When none is set: the image of the child "bg", or else its own unless that is a mere hit area.
---@field FeedbackType integer 2 and 3 shrink the background during a press; with any positive value a release restores its scale and colour.
---@field FixedOneScale boolean Whether the background rests at scale 1, and not at the scale of its first frame.
---@field ShowTouchEffect boolean
Game.UI.UIButton = {}

---@param event Engine.PointerEventData
function Game.UI.UIButton:OnPointerDown(event) end

---@param event Engine.PointerEventData
function Game.UI.UIButton:OnPointerUp(event) end

---@param event Engine.PointerEventData
function Game.UI.UIButton:OnPointerClick(event) end

--- Reports a click for the tutorial: silently, without an interval, and even when not interactable.
function Game.UI.UIButton:OnGuideClick() end

--- The event of the last press; a blank one before the first.
---@return Engine.PointerEventData
function Game.UI.UIButton:GetCachedEventData() end

---@param id integer
function Game.UI.UIButton:SetControlId(id) end

--- Takes the nearest window anew, as after a move to another parent.
function Game.UI.UIButton:ResetUiMod() end

--- Makes the scroll rect on its object rest only on whole pages.
---@class Game.UI.UICenterOnChild : Engine.Component
---@field UIGrid Engine.Transform? Its active children are the pages. One that has been counted stays a page when it is hidden.
---@field scrollSpeed number The speed of the glide to a page, per second.
Game.UI.UICenterOnChild = {}

---@param event Engine.PointerEventData
function Game.UI.UICenterOnChild:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UICenterOnChild:OnEndDrag(event) end

function Game.UI.UICenterOnChild:ToLeft() end

function Game.UI.UICenterOnChild:ToRight() end

---@return integer
function Game.UI.UICenterOnChild:GetCurrentPageIndex() end

---@return integer
function Game.UI.UICenterOnChild:GetTotalPages() end

--- Looks for new pages, and goes to this one if it exists.
---@param index integer
function Game.UI.UICenterOnChild:SetCurrentPageIndex(index) end

--- Reports which way each step of a drag went. Any sideways movement outweighs the vertical one.
---@class Game.UI.UIDragDir : Engine.UiComponent
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
Game.UI.UIDragDir = {}

---@param event Engine.PointerEventData
function Game.UI.UIDragDir:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIDragDir:OnDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIDragDir:OnEndDrag(event) end

--- An item that can be dragged onto a `UIDroper`. Its icon follows the pointer only on a canvas that has a camera.
---@class Game.UI.UIDrager : Engine.UiComponent
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field scale number Of the drag icon.
---@field sourceIcon Engine.Image?
---@field dragIcon Engine.Image? The floating copy of `sourceIcon`. It should be no ray-cast target, or it covers what it is dropped on.
---@field hideSourceOnDragging boolean
---@field IsHideDragIcon boolean Whether the first frame hides the drag icon.
---@field enableOnDragEvent boolean Whether every step of a drag is reported.
Game.UI.UIDrager = {}

---@param mod Game.UI.UIWindowBase?
---@param id integer
function Game.UI.UIDrager:Init(mod, id) end

---@param event Engine.PointerEventData
function Game.UI.UIDrager:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIDrager:OnDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIDrager:OnEndDrag(event) end

--- Reports a drop on the target 0, for the tutorial.
function Game.UI.UIDrager:OnGuideDrag() end

--- Puts the drag icon where the source icon is.
function Game.UI.UIDrager:ResetBySource() end

--- A place to drop things on. It must be on the very object that the pointer hits.
---@class Game.UI.UIDroper : Engine.Component
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
Game.UI.UIDroper = {}

---@param customId integer
function Game.UI.UIDroper:OnDrop(customId) end

--- On a camera that shows models in the UI: hands a script the transform of a tapped collider tagged "UIModel".
---@class Game.UI.UIModelCamera : Engine.Component
---@field MaskLayerName string The layer of the models; read in the first frame.
---@field camera Engine.Camera? read-only Null before the first frame.
Game.UI.UIModelCamera = {}

--- Replaces the earlier function.
---@param function_ function?
function Game.UI.UIModelCamera:AddLuaFunc(function_) end

function Game.UI.UIModelCamera:RemoveLuaFunc() end

--- A stack of short notices that pop in, push the older ones up, and shrink away. Each shrink reports `PUSHEVENT`.
---
--- A notice has a canvas group and a `UITweenLocalPosition`. Its first child has the tween that pops it in, and that
--- one's first child is the content, with the tweens that take it away.
---@class Game.UI.UIPopWindow : Engine.Component
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field lifeTime number Seconds before a notice shrinks: none below 0, and NaN is an error, as for every delay.
---@field space number From one notice to the next.
---@field currCount integer read-only
Game.UI.UIPopWindow = {}

--- Shows a notice and gives its content to fill. When all are in use it gives null, and the oldest shrinks early.
---@return Engine.Transform?
function Game.UI.UIPopWindow:Pop() end

--- A progress bar that can also play through several full fills, as for levels gained.
---@class Game.UI.UIProgress : Engine.Component
---@field progress Engine.Image?
---@field fullProgress Engine.Image? If set, shown in place of `progress` while the bar is full.
---@field mode Game.UI.ProgressMode
---@field endCallback function? Called at the end of a play, and after each full fill. The end clears both.
---@field fullCallback function?
Game.UI.UIProgress = {}

---@return number
function Game.UI.UIProgress:GetValue() end

--- Clamped to 0..1; NaN is 0.
---@param value number
function Game.UI.UIProgress:SetValue(value) end

--- Runs `playcount` full fills of `time` seconds each and then up to `endvalue`. During a play it only adds its
--- fills and replaces the end. `func1` and `func2`, where given, replace the end and the full callback.
---@param beginvalue number
---@param endvalue number
---@param time number
---@param playcount integer
---@param func1 function? `func1` and `func2`, where given, replace the end and the full callback.
---@param func2 function?
function Game.UI.UIProgress:Play(beginvalue, endvalue, time, playcount, func1, func2) end

--- Keeps the value, and calls nothing.
function Game.UI.UIProgress:Stop() end

--- Shows the end value and calls back as the end does; a running play goes on.
function Game.UI.UIProgress:OverPlay() end

function Game.UI.UIProgress:Update() end

---@class Game.UI.UIProgress.LuaCallback
Game.UI.UIProgress.LuaCallback = {}

---@param callback function?
---@return function?
function Game.UI.UIProgress.LuaCallback.New(callback) end

--- A touch area: pointers hit it like any graphic, and it draws nothing.
---@class Game.UI.UIRaycast : Engine.Graphic
Game.UI.UIRaycast = {}

--- The reporting scroll rect that scripts know.
---@class Game.UI.UIScrollRectSimple : ReportingScrollRect
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field enableOnDragEvent boolean Whether every step of a drag is reported.
---@field enableDrag boolean When false, drags are reported and move nothing.
Game.UI.UIScrollRectSimple = {}

---@param event Engine.PointerEventData
function Game.UI.UIScrollRectSimple:OnBeginDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIScrollRectSimple:OnDrag(event) end

---@param event Engine.PointerEventData
function Game.UI.UIScrollRectSimple:OnEndDrag(event) end

--- A slider that reports each change to its window, from its first frame on.
---@class Game.UI.UISlider : Engine.Slider
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
Game.UI.UISlider = {}

--- A row of stars of which the first few are lit and the rest grey. Its own image is the first star, and it makes the
--- others in its first frame; until then, changes are only noted.
---@class Game.UI.UIStarBar : Engine.Component
---@field MaxStarCount integer
---@field InitStarCount integer
---@field StarOffset number From one star to the next.
---@field ActiveStarColor Engine.Color Kept for the scripts; it tints nothing.
---@field IsNativeSize boolean Whether each star takes its sprite's size.
---@field IsInited boolean read-only
Game.UI.UIStarBar = {}

--- Ignored for a count outside 0 to `MaxStarCount`. The colour reads 0xRRGGBBAA.
---@param count integer
---@param activeColor integer
function Game.UI.UIStarBar:ShowStar(count, activeColor) end

--- Greys and lights the stars again.
function Game.UI.UIStarBar:ResetStar() end

---@param sp2 Engine.Sprite?
function Game.UI.UIStarBar:SetStarSprite(sp2) end

--- A text that can take its words from the localization tables.
---@class Game.UI.UIText : Engine.Text
---@field localizeID integer Unless 0, the id of the text that it shows from its creation on.
Game.UI.UIText = {}

--- A toggle that reports each change to its window, from its first frame on.
---@class Game.UI.UIToggle : Engine.Toggle
---@field controlID integer The number by which the window tells its widgets apart.
---@field uiMod Game.UI.UIWindowBase? The window that hears it; without one nothing is sent.
---@field audioID integer See `PlayClickSound`.
---@field ShowTouchEffect boolean
Game.UI.UIToggle = {}

---@param event Engine.PointerEventData
function Game.UI.UIToggle:OnPointerDown(event) end

---@param event Engine.PointerEventData
function Game.UI.UIToggle:OnPointerClick(event) end

--- Reports "on" for the tutorial, silently and without changing.
function Game.UI.UIToggle:OnGuideClick() end

--- The base of every window. The widgets on and under its object report to its `OnEvent`.
---@class Game.UI.UIWindowBase : Engine.Component
---@field id integer Free for the scripts.
---@field mPanelName string The name of its Lua table, or its name in `UIWindowMgr`. When empty, `Init` takes the object's.
---@field enableUpdate boolean Whether a derived window does its per-frame work.
---@field abName string The bundle of its template.
---@field Visible boolean
Game.UI.UIWindowBase = {}

function Game.UI.UIWindowBase:Init() end

---@param param any[]
function Game.UI.UIWindowBase:OnEvent(param) end

function Game.UI.UIWindowBase:Dispose() end

---@param touchpos Engine.Vector2
---@param touchType integer
function Game.UI.UIWindowBase:PlayTouchEffect(touchpos, touchType) end

--- On its first frame, gives the `UiSkeleton` on its object the skeleton of a bundle, unless that has one already.
---@class Game.UI.UiSkeletonLoader : Engine.Component
---@field skeletonPath string
---@field skeletonName string
Game.UI.UiSkeletonLoader = {}

--- Plays on track 0: at once, or on the first frame if that is still ahead. Throws for an unknown animation.
---@param anima string
---@param isLoop boolean
function Game.UI.UiSkeletonLoader:PlayAnimation(anima, isLoop) end

--- The texts that native code and scripts share: the application's configuration and resource version, and whatever
--- scripts add. A restart keeps them. See `StringStore`.
---@class Global
---@field ShareVars table? static
Global = {}

---@param name string
---@param value string
function Global.AddValue(name, value) end

---@param name string
---@return string?
function Global.GetValue(name) end

---@param name string
function Global.RemoveValue(name) end

function Global.ClearShareVars() end

--- A list of related objects, such as an actor's attach points. Entries may be null.
---@class Reference : Engine.Component
---@field relatedGameObject (Engine.SceneObject?)[]
Reference = {}

--- Counted from 0; null outside the list.
---@param index integer
---@return Engine.SceneObject?
function Reference:GetRelatedObj(index) end

--- The first entry of that name; null for an empty name.
---@param name string?
---@return Engine.SceneObject?
function Reference:GetRelatedObjByName(name) end

---@param isShow boolean
function Reference:SetRelatedShow(isShow) end

--- A scroll rect that reports its drags to its window.
---@class ReportingScrollRect : Engine.ScrollRect

--- Texts that scripts hang on a scene object. See `StringStore`.
---@class ShareData : Engine.Component
---@field id integer
---@field _vars table?
ShareData = {}

---@param name string
---@param value string
function ShareData:AddValue(name, value) end

---@param name string
---@return string?
function ShareData:GetValue(name) end

---@param name string
function ShareData:RemoveValue(name) end

function ShareData:ClearShareVars() end

--- The connection's own events. They reach scripts in the place of a command id.
---@enum ClientFramework.Protocal
ClientFramework.Protocal = {
  Connect = 101,
  ConnectFail = 102,
  Exception = 103,
  Disconnect = 104,
}

--- The channels of the `SoundManager`. Scripts may pass other numbers; no channel answers to them.
---@enum ClientFramework.SoundManager.AudioType
ClientFramework.SoundManager.AudioType = {
  UI = 1,
  BGM = 2,
  EFFECT = 3,
  EVENT = 4,
  NPCTALK = 5,
  ACTOR = 6,
}

--- What a camera clears before it draws.
---@enum Engine.ClearMode
Engine.ClearMode = {
  Color = 0,
  Depth = 1,
  Nothing = 2,
}

--- Easing curves. Templates and scripts store these numbers, so the order is fixed.
---@enum Engine.Ease
Engine.Ease = {
  --- The same as `OutQuad`.
  Default = 0,
  Linear = 1,
  InSine = 2,
  OutSine = 3,
  InOutSine = 4,
  InQuad = 5,
  OutQuad = 6,
  InOutQuad = 7,
  InCubic = 8,
  OutCubic = 9,
  InOutCubic = 10,
  InQuart = 11,
  OutQuart = 12,
  InOutQuart = 13,
  InQuint = 14,
  OutQuint = 15,
  InOutQuint = 16,
  InExpo = 17,
  OutExpo = 18,
  InOutExpo = 19,
  InCirc = 20,
  OutCirc = 21,
  InOutCirc = 22,
  InElastic = 23,
  OutElastic = 24,
  InOutElastic = 25,
  InBack = 26,
  OutBack = 27,
  InOutBack = 28,
  InBounce = 29,
  OutBounce = 30,
  InOutBounce = 31,
  --- To the end, back, and to the end again. The other flashes ease each of these legs.
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
}

--- Where particles are born and which way they fly, in the emitter's space.
---@enum Engine.EmitterShape
Engine.EmitterShape = {
  --- From a disc of `radius` along z, spreading by up to `angle`.
  Cone = 0,
  --- From within `radius`, outwards.
  Sphere = 1,
  --- From a ring of `radius` in the x-y plane, outwards.
  Circle = 2,
  --- From within `boxSize`, along z.
  Box = 3,
}

---@enum Engine.FillMethod
Engine.FillMethod = {
  --- From the left (origin 0) or the right (1).
  Horizontal = 0,
  --- From the bottom (0) or the top (1).
  Vertical = 1,
  --- Around the centre, from the bottom (0), right (1), top (2) or left (3).
  Radial = 2,
}

---@enum Engine.FilterMode
Engine.FilterMode = {
  Point = 0,
  Bilinear = 1,
}

---@enum Engine.FitMode
Engine.FitMode = {
  Unconstrained = 0,
  MinSize = 1,
  PreferredSize = 2,
}

---@enum Engine.FogMode
Engine.FogMode = {
  Linear = 1,
  Exponential = 2,
  ExponentialSquared = 3,
}

---@enum Engine.GridAxis
Engine.GridAxis = {
  Horizontal = 0,
  Vertical = 1,
}

---@enum Engine.GridConstraint
Engine.GridConstraint = {
  Flexible = 0,
  FixedColumnCount = 1,
  FixedRowCount = 2,
}

---@enum Engine.ImageDrawMode
Engine.ImageDrawMode = {
  --- Stretched over the rectangle.
  Simple = 0,
  --- The sprite's borders keep their thickness.
  Sliced = 1,
  --- Only a part shows, by the fill amount.
  Filled = 2,
}

--- Printable keys have the code of their lower-case character: `Key{'a'}`.
---@enum Engine.Key
Engine.Key = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
  --- Also the back key.
  Escape = 27,
  Space = 32,
  Delete = 127,
  Up = 273,
  Down = 274,
  Right = 275,
  Left = 276,
  Home = 278,
  End = 279,
}

---@enum Engine.LightmapsMode
Engine.LightmapsMode = {
  NonDirectional = 0,
  Directional = 1,
}

--- How much of a frame the loads that run over frames may take.
---@enum Engine.LoadingPriority
Engine.LoadingPriority = {
  Low = 0,
  BelowNormal = 1,
  Normal = 2,
  High = 4,
}

--- How the cycles of a tween follow each other.
---@enum Engine.LoopType
Engine.LoopType = {
  --- Each starts over.
  Restart = 0,
  --- Every second one runs backwards.
  Yoyo = 1,
  --- Each goes on from where the last one ended.
  Incremental = 2,
}

---@enum Engine.MoveDirection
Engine.MoveDirection = {
  Left = 0,
  Up = 1,
  Right = 2,
  Down = 3,
  None = 4,
}

---@enum Engine.ParticleFacing
Engine.ParticleFacing = {
  --- A square that faces the camera.
  Camera = 0,
  --- A streak behind the particle, with the right of the texture at its head.
  Stretched = 1,
  --- A square in the emitter's x-y plane.
  Flat = 2,
}

--- The platform that the client presents itself as, numbered as scripts receive it.
---@enum Engine.Platform
Engine.Platform = {
  OsxEditor = 0,
  Osx = 1,
  Windows = 2,
  WindowsEditor = 7,
  Ios = 8,
  Android = 11,
  Linux = 13,
}

--- Which other clips end when one starts. Any number but 0 counts as `StopAll`.
---@enum Engine.PlayMode
Engine.PlayMode = {
  StopSameLayer = 0,
  StopAll = 1,
}

---@enum Engine.PointerButton
Engine.PointerButton = {
  Left = 0,
  Right = 1,
  Middle = 2,
}

---@enum Engine.Primitive
Engine.Primitive = {
  Quad = 0,
  Plane = 1,
  Cube = 2,
  Sphere = 3,
}

---@enum Engine.Reachability
Engine.Reachability = {
  None = 0,
  CarrierNetwork = 1,
  LocalNetwork = 2,
}

--- Whether a scene that opens takes the place of the open ones or joins them.
---@enum Engine.SceneMode
Engine.SceneMode = {
  Single = 0,
  Additive = 1,
}

---@enum Engine.ScreenOrientation
Engine.ScreenOrientation = {
  Unknown = 0,
  Portrait = 1,
  PortraitUpsideDown = 2,
  LandscapeLeft = 3,
  LandscapeRight = 4,
  --- Only ever asked for: the screen then reports the orientation that it took.
  AutoRotation = 5,
}

--- What happens where the content ends.
---@enum Engine.ScrollMovement
Engine.ScrollMovement = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

--- Whether particles follow their emitter after birth or stay behind.
---@enum Engine.SimulationSpace
Engine.SimulationSpace = {
  Local = 0,
  World = 1,
}

---@enum Engine.SliderDirection
Engine.SliderDirection = {
  LeftToRight = 0,
  RightToLeft = 1,
  BottomToTop = 2,
  TopToBottom = 3,
}

--- The axes that a move or turn is given in.
---@enum Engine.Space
Engine.Space = {
  World = 0,
  Self = 1,
}

---@enum Engine.TextAnchor
Engine.TextAnchor = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@enum Engine.TextureWrap
Engine.TextureWrap = {
  Repeat = 0,
  Clamp = 1,
}

---@enum Engine.TouchPhase
Engine.TouchPhase = {
  Began = 0,
  Moved = 1,
  Stationary = 2,
  Ended = 3,
  Canceled = 4,
}

--- What happens when a clip's time passes its end.
---@enum Engine.WrapMode
Engine.WrapMode = {
  --- It stops.
  Once = 0,
  Loop = 1,
  PingPong = 2,
  --- It goes on showing its last pose.
  ClampForever = 3,
}

---@enum Game.Effect.FXTypeWriter.Mode
Game.Effect.FXTypeWriter.Mode = {
  --- The text grows.
  PERWORD = 0,
  --- The whole text is laid out from the start, with its rest transparent.
  ALPHA = 1,
}

---@enum Game.Logic.ActorBodyType
Game.Logic.ActorBodyType = {
  None = 0,
  Hero = 1,
  Fairy = 2,
}

---@enum Game.Logic.ActorCampType
Game.Logic.ActorCampType = {
  None = 0,
  Attack = 1,
  Defense = 2,
}

---@enum Game.Logic.ActorTypeDef
Game.Logic.ActorTypeDef = {
  Actor_Type_None = 0,
  Actor_Type_Npc = 1,
  Actor_Type_Hero = 2,
  Actor_Type_UiModel = 3,
}

---@enum Game.UI.Emoji.TagType
Game.UI.Emoji.TagType = {
  --- <t=1,face id[,extra]>
  emoji = 1,
  --- <t=2,item id[,extra]>
  icon = 2,
  --- <t=3,button id[,extra]>
  button = 3,
  --- <t=4,link id,text,colour digits[,extra]>
  hyperlink = 4,
}

--- What of the bar's image follows the value.
---@enum Game.UI.ProgressMode
Game.UI.ProgressMode = {
  Scale = 0,
  Fill = 1,
  ExpandHorizon = 2,
  Expandvertical = 3,
}
