---@meta
-- What scripts can call. Generated from the class descriptions by `./dev reference`; do not edit.
-- Each member is explained in its class's header under src/.

---@class Beat
---@field Add fun(self: Beat, fn: function, owner?: any)
---@field Remove fun(self: Beat, fn: function, owner?: any)

---@type Beat
UpdateBeat = nil
---@type Beat
LateUpdateBeat = nil
---@type Beat
FixedUpdateBeat = nil

---@param fn function
---@return thread
function coroutine.start(fn, ...) end
---@param thread thread?
function coroutine.stop(thread) end
---@param seconds number?
function coroutine.wait(seconds) end
---@param frames integer?
function coroutine.step(frames) end
function coroutine.waitEndOfFrame() end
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

---@class ClientFramework.AppConst
---@field ActionDatas string static, read-only
---@field AppArt string static, read-only
---@field AppName string static, read-only
---@field AppPrefix string static, read-only
---@field AssetDir string static, read-only
---@field BOOT_OBJ string static, read-only
---@field ExtName string static, read-only
---@field LuaTempDir string static, read-only
---@field PackAssets string static, read-only
---@field FrameworkRoot string static, read-only
---@field ResourceMode integer static
---@field UserId string static
---@field SocketAddress string static
---@field SocketPort integer static
ClientFramework.AppConst = {}

---@class ClientFramework.AssetBundleInfo : Engine.Object
---@field m_AbName string read-only
---@field m_AssetBundle Engine.AssetBundle? read-only
---@field m_ReferencedCount integer
---@field m_LastTime number
---@field m_IsKeepIt boolean
---@field Retain fun(self: ClientFramework.AssetBundleInfo)
---@field Release fun(self: ClientFramework.AssetBundleInfo)
---@field Reset fun(self: ClientFramework.AssetBundleInfo)
---@field Dispose fun(self: ClientFramework.AssetBundleInfo, flag: boolean)
ClientFramework.AssetBundleInfo = {}

---@class ClientFramework.ByteBuffer : Engine.Object
---@field New fun(text: string?): ClientFramework.ByteBuffer?
---@field WriteByte fun(self: ClientFramework.ByteBuffer, integer: integer)
---@field WriteShort fun(self: ClientFramework.ByteBuffer, integer: integer)
---@field WriteInt fun(self: ClientFramework.ByteBuffer, integer: integer)
---@field WriteLong fun(self: ClientFramework.ByteBuffer, integer: integer|string)
---@field WriteFloat fun(self: ClientFramework.ByteBuffer, number: number)
---@field WriteDouble fun(self: ClientFramework.ByteBuffer, number: number)
---@field WriteString fun(self: ClientFramework.ByteBuffer, text: string)
---@field WriteBytes fun(self: ClientFramework.ByteBuffer, text: string)
---@field WriteBuffer fun(self: ClientFramework.ByteBuffer, text: string)
---@field ReadByte fun(self: ClientFramework.ByteBuffer): integer
---@field ReadShort fun(self: ClientFramework.ByteBuffer): integer
---@field ReadInt fun(self: ClientFramework.ByteBuffer): integer
---@field ReadLong fun(self: ClientFramework.ByteBuffer): integer|string
---@field ReadFloat fun(self: ClientFramework.ByteBuffer): number
---@field ReadDouble fun(self: ClientFramework.ByteBuffer): number
---@field ReadString fun(self: ClientFramework.ByteBuffer): string
---@field ReadBytes fun(self: ClientFramework.ByteBuffer): string
---@field ReadBuffer fun(self: ClientFramework.ByteBuffer): string
---@field ToBytes fun(self: ClientFramework.ByteBuffer): string
---@field Len fun(self: ClientFramework.ByteBuffer): integer
---@field Flush fun(self: ClientFramework.ByteBuffer)
---@field Close fun(self: ClientFramework.ByteBuffer)
ClientFramework.ByteBuffer = {}

---@class ClientFramework.DateTime
---@field Ticks integer|string read-only
---@field Year integer read-only
---@field Month integer read-only
---@field Day integer read-only
---@field Hour integer read-only
---@field Minute integer read-only
---@field Second integer read-only
---@field DayOfWeek integer read-only
---@field New fun(integer: integer, integer_2: integer, integer_3: integer, integer_4: integer, integer_5: integer, integer_6: integer): ClientFramework.DateTime
---@field AddSeconds fun(self: ClientFramework.DateTime, number: number): ClientFramework.DateTime
---@field ToString fun(self: ClientFramework.DateTime): string
ClientFramework.DateTime = {}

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
---@field Get fun(sceneObject: Engine.SceneObject): ClientFramework.EventTriggerListener
---@field OnPointerEnter fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnPointerExit fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnPointerDown fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnPointerUp fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnPointerClick fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnInitializePotentialDrag fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnBeginDrag fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnDrag fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnEndDrag fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnDrop fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnScroll fun(self: ClientFramework.EventTriggerListener, pointerEventData: Engine.PointerEventData?)
---@field OnUpdateSelected fun(self: ClientFramework.EventTriggerListener, baseEventData: Engine.BaseEventData?)
---@field OnSelect fun(self: ClientFramework.EventTriggerListener, baseEventData: Engine.BaseEventData?)
---@field OnDeselect fun(self: ClientFramework.EventTriggerListener, baseEventData: Engine.BaseEventData?)
---@field OnMove fun(self: ClientFramework.EventTriggerListener, axisEventData: Engine.AxisEventData?)
---@field OnSubmit fun(self: ClientFramework.EventTriggerListener, baseEventData: Engine.BaseEventData?)
---@field OnCancel fun(self: ClientFramework.EventTriggerListener, baseEventData: Engine.BaseEventData?)
ClientFramework.EventTriggerListener = {}

---@class ClientFramework.EventTriggerListener.AxisEventDelegate
---@field New fun(fn: function?): function?
ClientFramework.EventTriggerListener.AxisEventDelegate = {}

---@class ClientFramework.EventTriggerListener.BaseEventDelegate
---@field New fun(fn: function?): function?
ClientFramework.EventTriggerListener.BaseEventDelegate = {}

---@class ClientFramework.EventTriggerListener.PointerEventDelegate
---@field New fun(fn: function?): function?
ClientFramework.EventTriggerListener.PointerEventDelegate = {}

---@class ClientFramework.GameManager : Game.Helper.MonoSingleton_ClientFramework_GameManager
---@field delayExecute function?
---@field StartGame fun(self: ClientFramework.GameManager)
---@field StartGameLogic fun(self: ClientFramework.GameManager)
---@field SetTimeScale fun(self: ClientFramework.GameManager, number: number)
---@field StartGameInvoke fun(self: ClientFramework.GameManager, number: number, value: any, text: string?)
---@field StopGameInvoke fun(self: ClientFramework.GameManager, text: string)
---@field CheckResUpdate fun(self: ClientFramework.GameManager)
ClientFramework.GameManager = {}

---@class ClientFramework.LuaBehaviour : Game.UI.UIWindowBase
---@field m_injectionObjs ClientFramework.LuaInjectionObj[]
---@field m_injectionStrings ClientFramework.LuaInjectionString[]
---@field ShowTouchEffect boolean
---@field OnPointerDown fun(self: ClientFramework.LuaBehaviour, pointerEventData: Engine.PointerEventData?)
ClientFramework.LuaBehaviour = {}

---@class ClientFramework.LuaHelper
---@field GetType fun(text: string): table|string?
---@field OnCallLuaFunc fun(text: string, fn: function?)
---@field OnJsonCallFunc fun(text: string, fn: function?)
ClientFramework.LuaHelper = {}

---@class ClientFramework.LuaInjectionObj
---@field name string
---@field value Engine.SceneObject?
---@field New fun(): ClientFramework.LuaInjectionObj
ClientFramework.LuaInjectionObj = {}

---@class ClientFramework.LuaInjectionString
---@field name string
---@field value string
---@field New fun(): ClientFramework.LuaInjectionString
ClientFramework.LuaInjectionString = {}

---@class ClientFramework.LuaManager : Game.Helper.MonoSingleton_ClientFramework_LuaManager
---@field Reload fun(self: ClientFramework.LuaManager)
---@field Close fun(self: ClientFramework.LuaManager)
---@field InitStart fun(self: ClientFramework.LuaManager)
---@field SkillEditorStart fun(self: ClientFramework.LuaManager)
---@field DoFile fun(self: ClientFramework.LuaManager, text: string)
---@field GetFunction fun(self: ClientFramework.LuaManager, text: string, flag: boolean?): function?
---@field GetTable fun(self: ClientFramework.LuaManager, text: string): table?
---@field CallFunction fun(self: ClientFramework.LuaManager, text: string, value: any[]?)
---@field CallFunction fun(self: ClientFramework.LuaManager, text: string, ...: any)
---@field LuaGC fun(self: ClientFramework.LuaManager)
---@field InitLogTips fun(self: ClientFramework.LuaManager)
---@field UnInitLogTips fun(self: ClientFramework.LuaManager)
ClientFramework.LuaManager = {}

---@class ClientFramework.LuaSubBehaviour : Engine.Component
---@field abName string
ClientFramework.LuaSubBehaviour = {}

---@class ClientFramework.NetworkManager : Game.Helper.MonoSingleton_ClientFramework_NetworkManager
---@field OnInit fun(self: ClientFramework.NetworkManager)
---@field Unload fun(self: ClientFramework.NetworkManager)
---@field AddEvent fun(integer: integer, text: string)
---@field AddEvent fun(self: ClientFramework.NetworkManager, integer: integer, text: string)
---@field SendConnect fun(self: ClientFramework.NetworkManager)
---@field SendMessage fun(self: ClientFramework.NetworkManager, integer: integer, text: string)
---@field Logout fun(self: ClientFramework.NetworkManager)
---@field GetNetSend fun(self: ClientFramework.NetworkManager): integer|string
---@field GetNetReceived fun(self: ClientFramework.NetworkManager): integer|string
ClientFramework.NetworkManager = {}

---@class ClientFramework.NotifyData
---@field evName string read-only
---@field evParam any[] read-only

---@class ClientFramework.ObjectPoolManager : Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager
---@field CreatePool fun(self: ClientFramework.ObjectPoolManager, text: string, integer: integer, integer_2: integer, sceneObject: Engine.SceneObject): ClientFramework.SceneObjectPool?
---@field CreatePool fun(self: ClientFramework.ObjectPoolManager, text: string, integer: integer, integer_2: integer, integer_3: integer, sceneObject: Engine.SceneObject): ClientFramework.SceneObjectPool?
---@field CreatePoolWithRoot fun(self: ClientFramework.ObjectPoolManager, text: string, integer: integer, integer_2: integer, integer_3: integer, sceneObject: Engine.SceneObject, transform: Engine.Transform?): ClientFramework.SceneObjectPool
---@field GetPool fun(self: ClientFramework.ObjectPoolManager, text: string): ClientFramework.SceneObjectPool?
---@field Get fun(self: ClientFramework.ObjectPoolManager, text: string): Engine.SceneObject?
---@field Release fun(self: ClientFramework.ObjectPoolManager, text: string, value: any, flag: boolean?)
---@field ReleasePool fun(self: ClientFramework.ObjectPoolManager, text: string)
ClientFramework.ObjectPoolManager = {}

---@class ClientFramework.ResourceManager : Game.Helper.MonoSingleton_ClientFramework_ResourceManager
---@field m_AssetBundleManifest Engine.BundleManifest? static
---@field m_AssetBundleNameList string[]? static
---@field m_Dependencies table<string, string[]> static
---@field Initialize fun(self: ClientFramework.ResourceManager, text: string, fn: function?)
---@field SetNeedReloadManifest fun(self: ClientFramework.ResourceManager)
---@field GetLoadedAssetBundle fun(self: ClientFramework.ResourceManager, text: string): ClientFramework.AssetBundleInfo?
---@field LoadAssetBundle fun(self: ClientFramework.ResourceManager, text: string, integer: integer): ClientFramework.AssetBundleInfo?
---@field LoadABNoDependencies fun(self: ClientFramework.ResourceManager, text: string, integer: integer): ClientFramework.AssetBundleInfo?
---@field LoadAllAssetBundle fun(self: ClientFramework.ResourceManager)
---@field Load fun(self: ClientFramework.ResourceManager, text: string, text_2: string, table: table|string): Engine.Object?
---@field LoadObject fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.Object?
---@field LoadPrefab fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.SceneObject?
---@field LoadPrefabAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field LoadPrefabAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string, fn: function?)
---@field LoadSprite fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.Sprite?
---@field LoadSpriteAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field LoadTexture fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.Texture?
---@field LoadTextureAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field LoadMaterial fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.Material?
---@field LoadMaterialAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field LoadShader fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.Shader?
---@field LoadShaderAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field LoadAudioClip fun(self: ClientFramework.ResourceManager, text: string, text_2: string): Engine.AudioClip?
---@field LoadAudioClipAsyn fun(self: ClientFramework.ResourceManager, text: string, text_2: string[], fn: function?)
---@field PreloadScenePrefabAsyn fun(self: ClientFramework.ResourceManager, text: string, fn: function?)
---@field LoadSceneAsyn fun(self: ClientFramework.ResourceManager, text: string, fn: function?, sceneMode: Engine.SceneMode)
---@field UnloadAssetBundle fun(self: ClientFramework.ResourceManager, text: string, flag: boolean?)
---@field SafeUnloadAssetBundle fun(self: ClientFramework.ResourceManager, text: string)
---@field UnloadUselessAssetBundles fun(self: ClientFramework.ResourceManager)
---@field UnloadAssetBundleImmediately fun(self: ClientFramework.ResourceManager, text: string): boolean
---@field Dump fun(self: ClientFramework.ResourceManager)
ClientFramework.ResourceManager = {}

---@class ClientFramework.SceneObjectPool : Engine.Object
---@field New fun(text: string, sceneObject: Engine.SceneObject, integer: integer, integer_2: integer, integer_3: integer, transform: Engine.Transform?): ClientFramework.SceneObjectPool?
---@field NextAvailableObject fun(self: ClientFramework.SceneObjectPool): Engine.SceneObject?
---@field ReturnObjectToPool fun(self: ClientFramework.SceneObjectPool, text: string, sceneObject: Engine.SceneObject, flag: boolean)
---@field Release fun(self: ClientFramework.SceneObjectPool)
ClientFramework.SceneObjectPool = {}

---@class ClientFramework.SoundManager : Game.Helper.MonoSingleton_ClientFramework_SoundManager
---@field OnSwitchChanged Engine.Event static
---@field MainVoice number
---@field SoundVoice number
---@field AudioSwitches table<ClientFramework.SoundManager.AudioType, boolean> read-only
---@field AudioRoot Engine.Transform? read-only
---@field SetAudioSwitch fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, flag: boolean)
---@field Play fun(self: ClientFramework.SoundManager, integer: integer): string
---@field PlayAudio fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, audioClip: Engine.AudioClip?): string
---@field PlayAudioClip fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, audioClip: Engine.AudioClip?, flag: boolean): string
---@field PlaySound fun(self: ClientFramework.SoundManager, audioSource: Engine.AudioSource?, audioClip: Engine.AudioClip?, number: number)
---@field Stop fun(self: ClientFramework.SoundManager, integer: integer): string
---@field StopAudio fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, audioClip: Engine.AudioClip?, flag: boolean): string
---@field StopSound fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType)
---@field StopAllSound fun(self: ClientFramework.SoundManager)
---@field SetVolume fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, number: number, number_2: number)
---@field SetChannelVolume fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType, number: number)
---@field GetSourceAgent fun(self: ClientFramework.SoundManager, audioType: ClientFramework.SoundManager.AudioType): Game.Audio.AudioSourceAgent?
---@field GetAudioObject fun(self: ClientFramework.SoundManager, text: string?): Engine.SceneObject?
---@field GetAudioClip fun(self: ClientFramework.SoundManager, integer: integer): Engine.AudioClip?
---@field GetAudioClipByName fun(self: ClientFramework.SoundManager, text: string, text_2: string): Engine.AudioClip?
---@field ClearNameCaches fun(self: ClientFramework.SoundManager)
ClientFramework.SoundManager = {}

---@class ClientFramework.ThreadEvent
---@field Key string
---@field evParams any[]
---@field New fun(): ClientFramework.ThreadEvent
ClientFramework.ThreadEvent = {}

---@class ClientFramework.ThreadManager : Engine.Component
---@field AddEvent fun(self: ClientFramework.ThreadManager, threadEvent: ClientFramework.ThreadEvent, fn: function?)
ClientFramework.ThreadManager = {}

---@class ClientFramework.TimerManager : Game.Helper.MonoSingleton_ClientFramework_TimerManager
---@field Interval number
---@field StartTimer fun(self: ClientFramework.TimerManager, number: number)
---@field StopTimer fun(self: ClientFramework.TimerManager)
---@field AddTimerEvent fun(self: ClientFramework.TimerManager, timerInfo: ClientFramework.TimerInfo)
---@field RemoveTimerEvent fun(self: ClientFramework.TimerManager, timerInfo: ClientFramework.TimerInfo?)
---@field StopTimerEvent fun(self: ClientFramework.TimerManager, timerInfo: ClientFramework.TimerInfo?)
---@field ResumeTimerEvent fun(self: ClientFramework.TimerManager, timerInfo: ClientFramework.TimerInfo?)
ClientFramework.TimerManager = {}

---@class ClientFramework.Util
---@field UTC_OFFSET_LOCAL integer|string static, read-only
---@field UTCTICK_PER_SECONDS integer|string static, read-only
---@field DAY_SECONDS integer static, read-only
---@field HOUR_SECONDS integer static, read-only
---@field MINUTE_SECONDS integer static, read-only
---@field callNum integer static
---@field NetAvailable boolean static, read-only
---@field IsWifi boolean static, read-only
---@field mIsNotchAble boolean static
---@field New fun(): ClientFramework.Util
---@field GetInt fun(text: string?): integer
---@field GetLong fun(text: string?): integer|string
---@field GetFloat fun(text: string?): number
---@field GetBool fun(text: string?): boolean
---@field Int fun(value: any): integer
---@field Long fun(value: any): integer|string
---@field Float fun(value: any): number
---@field HexColor32 fun(integer: integer): Engine.Color32
---@field HexColor fun(integer: integer): Engine.Color
---@field GetType fun(text: string?): table|string?
---@field GenerateUniqueID fun(): integer
---@field SecToMs fun(number: number): integer
---@field MsToSec fun(integer: integer): number
---@field Hours2Second fun(integer: integer): integer
---@field Minutes2Seconds fun(integer: integer): integer
---@field FrameToTime fun(integer: integer): number
---@field TimeToFrame fun(number: number): integer
---@field GetTime fun(): integer|string
---@field ToUtcTime2Local fun(integer: integer|string): ClientFramework.DateTime
---@field ToUtcSeconds fun(dateTime: ClientFramework.DateTime): integer
---@field SecondsToDateTime fun(integer: integer, integer_2: integer, integer_3: integer, integer_4: integer): ClientFramework.DateTime
---@field GetZeroBaseSecond fun(integer: integer|string): integer|string
---@field GetNewDayDeltaSec fun(integer: integer|string): integer
---@field IsSameDay fun(integer: integer|string, integer_2: integer|string): boolean
---@field IsOverOneDay fun(integer: integer|string): boolean
---@field SecondsToTimeText fun(integer: integer|string): string
---@field Random fun(integer: integer): integer
---@field Random fun(number: number, number_2: number): number
---@field fRandom fun(): number
---@field GetSeed fun(): integer
---@field ResetSeed fun(integer: integer|string)
---@field Md5 fun(text: string): string
---@field MD5ForPHP fun(text: string): string
---@field Md5file fun(text: string): string
---@field EncodeBase64 fun(text: string): string
---@field DecodeBase64 fun(text: string): string
---@field RSAEncrypt fun(text: string, text_2: string): string
---@field RSADecrypt fun(text: string, text_2: string): string
---@field Compress fun(text: string): string
---@field Decompress fun(text: string): string
---@field CompressFile fun(text: string, text_2: string)
---@field DecompressFile fun(text: string): string
---@field GetFileText fun(text: string): string
---@field String2Array fun(text: string): string[]
---@field Uid fun(text: string): string
---@field StringFormat fun(text: string, value: any[]?): string
---@field StringFormat fun(text: string, ...: any): string
---@field GetCharWidth fun(text: string?): integer
---@field RemoveEmoji fun(text: string): string
---@field RemoveRichText fun(text: string?): string
---@field MaskWordInit fun()
---@field MaskWordProcess fun(text: string?): string
---@field MaskWordCheck fun(text: string?): boolean
---@field GetEmojiText fun(text: string?, integer: integer): string
---@field CameraScreenPointToRay fun(camera: Engine.Camera?, vector2: Engine.Vector2): Engine.SceneObject?
---@field CameraScreenPointToRay fun(camera: Engine.Camera?, vector3: Engine.Vector3): Engine.SceneObject?
---@field Child fun(sceneObject: Engine.SceneObject|Engine.Component?, text: string): Engine.SceneObject?
---@field Peer fun(sceneObject: Engine.SceneObject|Engine.Component?, text: string): Engine.SceneObject?
---@field FindChildRecursive fun(transform: Engine.Transform?, text: string?): Engine.Transform?
---@field ClearChild fun(sceneObject: Engine.SceneObject|Engine.Component?)
---@field GetSceneRootGameObject fun(text: string): Engine.SceneObject?
---@field GetRootGameObjectBySceneName fun(text: string, text_2: string): Engine.SceneObject?
---@field UnloadSceneByName fun(text: string): boolean
---@field SetLayer fun(sceneObject: Engine.SceneObject|Engine.Component?, integer: integer)
---@field SetGameObjectVisible fun(sceneObject: Engine.SceneObject|Engine.Component?, flag: boolean)
---@field SetRendererSortingOrder fun(sceneObject: Engine.SceneObject|Engine.Component?, integer: integer)
---@field SetRendererMaterial fun(sceneObject: Engine.SceneObject|Engine.Component?, material: Engine.Material?)
---@field SpriteRendererSetSprite fun(sceneObject: Engine.SceneObject|Engine.Component?, sprite: Engine.Sprite?)
---@field ClearTrailRenderer fun(sceneObject: Engine.SceneObject|Engine.Component?)
---@field ShowChildrenImage fun(sceneObject: Engine.SceneObject|Engine.Component?, flag: boolean)
---@field TextureFromSprite fun(sprite: Engine.Sprite?): Engine.Texture?
---@field TransformDirection fun(vector3: Engine.Vector3, transform: Engine.Transform?): Engine.Vector3
---@field WorldToCanvasPositionEx fun(sceneObject: Engine.SceneObject|Engine.Component?, camera: Engine.Camera?, number: number, number_2: number, number_3: number): number, number
---@field CalculateRelativeRectTransformBoundsEx fun(sceneObject: Engine.SceneObject|Engine.Component?, sceneObject_2: Engine.SceneObject|Engine.Component?): number, number, number
---@field GetBoundsOffsetEx fun(bounds: Engine.Bounds, integer: integer, number: number): number, number
---@field WorldToCanvasPosition fun(sceneObject: Engine.SceneObject|Engine.Component?, camera: Engine.Camera?, vector3: Engine.Vector3): Engine.Vector2
---@field CalculateRelativeRectTransformBounds fun(sceneObject: Engine.SceneObject|Engine.Component?, sceneObject_2: Engine.SceneObject|Engine.Component?): Engine.Bounds
---@field GetBoundsOffset fun(bounds: Engine.Bounds, integer: integer, number: number): Engine.Vector2
---@field AnchorTo fun(rectTransform: Engine.RectTransform?, integer: integer, rectTransform_2: Engine.RectTransform?, integer_2: integer, sceneObject: Engine.SceneObject|Engine.Component?, number: number)
---@field SetUIArea fun(rectTransform: Engine.RectTransform, rect: Engine.Rect, sceneObject: Engine.SceneObject|Engine.Component?): boolean
---@field SetTextWithEllipsis fun(text: Engine.Text?, text_2: string)
---@field FireUIDroperEvent fun(vector2: Engine.Vector2, integer: integer): boolean
---@field FireUIDroperEvent fun(vector3: Engine.Vector3, integer: integer): boolean
---@field FireUIDroperEvent fun(number: number, number_2: number, integer: integer): boolean
---@field PlayTouchEffect fun(vector2: Engine.Vector2, integer: integer)
---@field TweenPlay fun(text: string)
---@field TweenPause fun(text: string)
---@field TweenTo fun(fn: function?, fn_2: function?, number: number, number_2: number, number_3: number): Engine.Tween
---@field GetTouchPos fun(): Engine.Vector3
---@field AppContentPath fun(): string
---@field NotchScreen fun(): string
---@field GetAndroidSafeArea fun(screenOrientation: Engine.ScreenOrientation): Engine.Rect
---@field FindNotchHight fun(rect: Engine.Rect): number
---@field QuitGame fun()
---@field GotoMarket fun()
---@field Log fun(value: any, value_2: any[]?)
---@field Log fun(value: any, ...: any)
---@field LogWarning fun(value: any, value_2: any[]?)
---@field LogWarning fun(value: any, ...: any)
---@field LogError fun(value: any, value_2: any[]?)
---@field LogError fun(value: any, ...: any)
---@field RegisterMessage fun(view: ClientFramework.View, text: string[]?)
---@field RemoveMessage fun(view: ClientFramework.View, text: string[]?)
---@field CallMethod fun(text: string, text_2: string, value: any[]?)
---@field CallMethod fun(text: string, text_2: string, ...: any)
---@field ClearMemory fun()
ClientFramework.Util = {}

---@class ClientFramework.View : Engine.Component
ClientFramework.View = {}

---@class ClipPlayer : Engine.Component

---@class Engine.Animation : ClipPlayer
---@field defaultClip string
---@field playAutomatically boolean
---@field states (Engine.AnimationState?)[] read-only
---@field isPlaying boolean read-only
---@field AddClip fun(self: Engine.Animation, animationClip: Engine.AnimationClip)
---@field GetState fun(self: Engine.Animation, text: string): Engine.AnimationState?
---@field IsPlaying fun(self: Engine.Animation, text: string): boolean
---@field Play fun(self: Engine.Animation, text: string, playMode: Engine.PlayMode?): boolean
---@field CrossFade fun(self: Engine.Animation, text: string, number: number?, playMode: Engine.PlayMode?): boolean
---@field PlayQueued fun(self: Engine.Animation, text: string, playMode: Engine.PlayMode?): boolean
---@field Stop fun(self: Engine.Animation, text: string?)
Engine.Animation = {}

---@class Engine.AnimationClip : Engine.Asset
---@field wrapMode Engine.WrapMode
---@field length number read-only
Engine.AnimationClip = {}

---@class Engine.AnimationState : Engine.Object
---@field name string read-only
---@field clip Engine.AnimationClip? read-only
---@field length number read-only
---@field isPlaying boolean read-only
---@field weight number read-only
---@field time number
---@field normalizedTime number
---@field speed number
---@field wrapMode Engine.WrapMode
---@field layer integer
Engine.AnimationState = {}

---@class Engine.Animator : ClipPlayer
---@field speed number
---@field layerCount integer read-only
---@field StringToHash fun(text: string): integer
---@field GetCurrentStateInfo fun(self: Engine.Animator, integer: integer): Engine.AnimatorStateInfo
---@field GetNextStateInfo fun(self: Engine.Animator, integer: integer): Engine.AnimatorStateInfo
---@field IsInTransition fun(self: Engine.Animator, integer: integer): boolean
---@field Play fun(self: Engine.Animator, text: string)
---@field CrossFade fun(self: Engine.Animator, text: string, number: number)
---@field GetFloat fun(self: Engine.Animator, text: string): number
---@field SetFloat fun(self: Engine.Animator, text: string, number: number)
---@field GetBool fun(self: Engine.Animator, text: string): boolean
---@field SetBool fun(self: Engine.Animator, text: string, flag: boolean)
---@field SetTrigger fun(self: Engine.Animator, text: string)
---@field ResetTrigger fun(self: Engine.Animator, text: string)
Engine.Animator = {}

---@class Engine.AnimatorStateInfo
---@field fullPathHash integer read-only
---@field nameHash integer read-only
---@field length number read-only
---@field normalizedTime number read-only
---@field IsName fun(self: Engine.AnimatorStateInfo, text: string): boolean
Engine.AnimatorStateInfo = {}

---@class Engine.Application
---@field platform Engine.Platform static, read-only
---@field isEditor boolean static, read-only
---@field isMobilePlatform boolean static, read-only
---@field version string static, read-only
---@field dataPath string static, read-only
---@field streamingAssetsPath string static, read-only
---@field persistentDataPath string static, read-only
---@field temporaryCachePath string static, read-only
---@field reachability Engine.Reachability static, read-only
---@field paused boolean static, read-only
---@field targetFrameRate integer static
---@field runInBackground boolean static
---@field loadingPriority Engine.LoadingPriority static
---@field Quit fun()
Engine.Application = {}

---@class Engine.Asset : Engine.Object
---@field name string
---@field Destroy fun(self: Engine.Asset)
Engine.Asset = {}

---@class Engine.AssetBundle : Engine.Object
---@field name string read-only
---@field assetNames string[] read-only
---@field Open fun(text: string): Engine.AssetBundle?
---@field OpenAsync fun(text: string): Engine.BundleRequest?
---@field Find fun(text: string): Engine.AssetBundle?
---@field UnloadUnusedAssets fun()
---@field Contains fun(self: Engine.AssetBundle, text: string): boolean
---@field LoadAsset fun(self: Engine.AssetBundle, text: string, table: table|string?): Engine.Object?
---@field LoadAssetAsync fun(self: Engine.AssetBundle, text: string, table: table|string?): Engine.AssetRequest?
---@field Unload fun(self: Engine.AssetBundle, flag: boolean)
Engine.AssetBundle = {}

---@class Engine.AssetRequest : Engine.Operation
---@field asset Engine.Object? read-only
Engine.AssetRequest = {}

---@class Engine.AudioClip : Engine.Asset
---@field length number read-only
Engine.AudioClip = {}

---@class Engine.AudioListener : Engine.Component
Engine.AudioListener = {}

---@class Engine.AudioMixerGroup : Engine.Component
---@field volume number
---@field mute boolean
Engine.AudioMixerGroup = {}

---@class Engine.AudioSource : Engine.Component
---@field clip Engine.AudioClip?
---@field mixerGroup Engine.AudioMixerGroup?
---@field playOnEnable boolean
---@field loop boolean
---@field mute boolean
---@field volume number
---@field pitch number
---@field spatial boolean
---@field minDistance number
---@field dopplerLevel number
---@field isPlaying boolean read-only
---@field Play fun(self: Engine.AudioSource)
---@field PlayOneShot fun(self: Engine.AudioSource, audioClip: Engine.AudioClip?, number: number?)
---@field Stop fun(self: Engine.AudioSource)
---@field Pause fun(self: Engine.AudioSource)
---@field Resume fun(self: Engine.AudioSource)
Engine.AudioSource = {}

---@class Engine.AxisEventData : Engine.BaseEventData
---@field direction Engine.MoveDirection
---@field moveVector Engine.Vector2 read-only
---@field New fun(): Engine.AxisEventData?
Engine.AxisEventData = {}

---@class Engine.BaseEventData : Engine.Object
---@field used boolean
---@field New fun(): Engine.BaseEventData?
Engine.BaseEventData = {}

---@class Engine.Bounds
---@field center Engine.Vector3
---@field extents Engine.Vector3
---@field size Engine.Vector3 read-only
---@field min Engine.Vector3 read-only
---@field max Engine.Vector3 read-only
---@field New fun(): Engine.Bounds
---@field New fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Bounds
---@field Clone fun(self: Engine.Bounds): Engine.Bounds
---@field Contains fun(self: Engine.Bounds, vector3: Engine.Vector3): boolean
---@field Intersects fun(self: Engine.Bounds, bounds: Engine.Bounds): boolean
---@field ClosestPoint fun(self: Engine.Bounds, vector3: Engine.Vector3): Engine.Vector3
---@field Raycast fun(self: Engine.Bounds, ray: Engine.Ray): number?
---@field Encapsulate fun(self: Engine.Bounds, vector3: Engine.Vector3)
Engine.Bounds = {}

---@class Engine.BoxCollider : Engine.Collider
---@field center Engine.Vector3
---@field size Engine.Vector3
Engine.BoxCollider = {}

---@class Engine.BoxCollider2D : Engine.Collider2D
---@field size Engine.Vector2
Engine.BoxCollider2D = {}

---@class Engine.BuiltIn
---@field Load fun(text: string, table: table|string?): Engine.Object?
Engine.BuiltIn = {}

---@class Engine.BundleManifest : Engine.Asset
---@field bundleNames string[] read-only
---@field DirectDependencies fun(self: Engine.BundleManifest, text: string): string[]
---@field AllDependencies fun(self: Engine.BundleManifest, text: string): string[]
---@field HashOf fun(self: Engine.BundleManifest, text: string): string
Engine.BundleManifest = {}

---@class Engine.BundleRequest : Engine.Operation
---@field bundle Engine.AssetBundle? read-only
Engine.BundleRequest = {}

---@class Engine.Button : Engine.Selectable
---@field onClick Engine.Event
---@field OnPointerClick fun(self: Engine.Button, pointerEventData: Engine.PointerEventData)
Engine.Button = {}

---@class Engine.Camera : Engine.Component
---@field main Engine.Camera? static, read-only
---@field orthographic boolean
---@field orthographicSize number
---@field fieldOfView number
---@field nearClipPlane number
---@field farClipPlane number
---@field depth number
---@field cullingMask integer
---@field clearMode Engine.ClearMode
---@field backgroundColor Engine.Color
---@field targetTexture Engine.RenderTexture?
---@field pixelWidth integer read-only
---@field pixelHeight integer read-only
---@field aspect number read-only
---@field worldToCameraMatrix Engine.Matrix4 read-only
---@field projectionMatrix Engine.Matrix4
---@field ResetProjectionMatrix fun(self: Engine.Camera)
---@field WorldToViewportPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field WorldToScreenPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field ViewportToWorldPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field ScreenToWorldPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field ScreenToViewportPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field ViewportToScreenPoint fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Vector3
---@field ViewportPointToRay fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Ray
---@field ScreenPointToRay fun(self: Engine.Camera, vector3: Engine.Vector3): Engine.Ray
Engine.Camera = {}

---@class Engine.Canvas : Engine.UiComponent
---@field camera Engine.Camera?
---@field planeDistance number
---@field sortingOrder integer
---@field overrideSorting boolean
---@field isRootCanvas boolean read-only
---@field rootCanvas Engine.Canvas read-only
---@field scaleFactor number read-only
---@field UpdateNow fun()
Engine.Canvas = {}

---@class Engine.CanvasGroup : Engine.UiComponent
---@field alpha number
---@field blocksRaycasts boolean
---@field interactable boolean
Engine.CanvasGroup = {}

---@class Engine.CanvasScaler : Engine.UiComponent
---@field referenceResolution Engine.Vector2
---@field matchWidthOrHeight number
Engine.CanvasScaler = {}

---@class Engine.CircleCollider2D : Engine.Collider2D
---@field radius number
Engine.CircleCollider2D = {}

---@class Engine.Collider : Engine.Component
---@field isTrigger boolean
---@field onTriggerEnter Engine.Event
---@field onTriggerExit Engine.Event
---@field bounds Engine.Bounds read-only
Engine.Collider = {}

---@class Engine.Collider2D : Engine.Component
---@field offset Engine.Vector2
---@field OverlapPoint fun(self: Engine.Collider2D, vector2: Engine.Vector2): boolean
Engine.Collider2D = {}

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
---@field New fun(): Engine.Color
---@field New fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Color
---@field New fun(number: number, number_2: number, number_3: number): Engine.Color
---@field New fun(color32: Engine.Color32): Engine.Color
---@field Clone fun(self: Engine.Color): Engine.Color
---@field Parse fun(text: string): Engine.Color?
---@field Lerp fun(color: Engine.Color, color_2: Engine.Color, number: number): Engine.Color
---@operator add(Engine.Color): Engine.Color
---@operator sub(Engine.Color): Engine.Color
---@operator mul(Engine.Color): Engine.Color
---@operator mul(number): Engine.Color
Engine.Color = {}

---@class Engine.Color32
---@field r integer
---@field g integer
---@field b integer
---@field a integer
---@field New fun(): Engine.Color32
---@field New fun(integer: integer, integer_2: integer, integer_3: integer, integer_4: integer): Engine.Color32
---@field New fun(integer: integer, integer_2: integer, integer_3: integer): Engine.Color32
---@field New fun(color: Engine.Color): Engine.Color32
---@field Clone fun(self: Engine.Color32): Engine.Color32
Engine.Color32 = {}

---@class Engine.ColorBlock
---@field normal Engine.Color
---@field highlighted Engine.Color
---@field pressed Engine.Color
---@field disabled Engine.Color
---@field New fun(): Engine.ColorBlock
Engine.ColorBlock = {}

---@class Engine.Component : Engine.Object
---@field enabled boolean
---@field isActiveAndEnabled boolean read-only
---@field gameObject Engine.SceneObject read-only
---@field transform Engine.Transform read-only
---@field name string
---@field tag string read-only
---@field GetComponent fun(self: Engine.Component, table: table|string): Engine.Component?
---@field GetComponents fun(self: Engine.Component, table: table|string): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.Component, table: table|string, flag: boolean?): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.Component, table: table|string, flag: boolean?): (Engine.Component?)[]
---@field GetComponentInParent fun(self: Engine.Component, table: table|string, flag: boolean?): Engine.Component?
Engine.Component = {}

---@class Engine.ContentSizeFitter : Engine.LayoutComponent
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode
Engine.ContentSizeFitter = {}

---@class Engine.DebugLines
---@field visible boolean static
---@field Add fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3, color: Engine.Color)
Engine.DebugLines = {}

---@class Engine.Device
---@field systemMemorySize integer static, read-only
---@field processorCount integer static, read-only
---@field operatingSystem string static, read-only
Engine.Device = {}

---@class Engine.Event : Engine.Object
---@field Add fun(self: Engine.Event, fn: function?)
---@field Remove fun(self: Engine.Event, fn: function?)
---@field Clear fun(self: Engine.Event)
Engine.Event = {}

---@class Engine.EventSystem
---@field selected Engine.SceneObject? static
---@field dragThreshold number static
---@field IsPointerOverUi fun(integer: integer?): boolean
---@field RaycastAll fun(vector2: Engine.Vector2, integer: integer?): (Engine.SceneObject?)[]
Engine.EventSystem = {}

---@class Engine.EventTrigger : Engine.Component
---@field OnPointerEnter fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnPointerExit fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnPointerDown fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnPointerUp fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnPointerClick fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnInitializePotentialDrag fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnBeginDrag fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnDrag fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnDrop fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnScroll fun(self: Engine.EventTrigger, pointerEventData: Engine.PointerEventData)
---@field OnUpdateSelected fun(self: Engine.EventTrigger, baseEventData: Engine.BaseEventData)
---@field OnSelect fun(self: Engine.EventTrigger, baseEventData: Engine.BaseEventData)
---@field OnDeselect fun(self: Engine.EventTrigger, baseEventData: Engine.BaseEventData)
---@field OnMove fun(self: Engine.EventTrigger, axisEventData: Engine.AxisEventData)
---@field OnSubmit fun(self: Engine.EventTrigger, baseEventData: Engine.BaseEventData)
---@field OnCancel fun(self: Engine.EventTrigger, baseEventData: Engine.BaseEventData)
Engine.EventTrigger = {}

---@class Engine.Font : Engine.Asset
Engine.Font = {}

---@class Engine.Graphic : Engine.UiComponent
---@field color Engine.Color
---@field material Engine.Material?
---@field raycastTarget boolean
---@field mesh Engine.VertexBuffer read-only
---@field SetVerticesDirty fun(self: Engine.Graphic)
Engine.Graphic = {}

---@class Engine.Graphics
---@field Blit fun(texture: Engine.Texture, renderTexture: Engine.RenderTexture?, material: Engine.Material??)
---@field BlitMultiTap fun(texture: Engine.Texture, renderTexture: Engine.RenderTexture?, material: Engine.Material, vector2: Engine.Vector2[])
Engine.Graphics = {}

---@class Engine.GridLayoutGroup : Engine.LayoutGroup
---@field cellSize Engine.Vector2
---@field spacing Engine.Vector2
---@field startAxis Engine.GridAxis
---@field constraint Engine.GridConstraint
---@field constraintCount integer
Engine.GridLayoutGroup = {}

---@class Engine.HorizontalLayoutGroup : Engine.LineLayoutGroup
Engine.HorizontalLayoutGroup = {}

---@class Engine.Image : Engine.Graphic
---@field sprite Engine.Sprite?
---@field drawMode Engine.ImageDrawMode
---@field fillAmount number
---@field fillMethod Engine.FillMethod
---@field fillOrigin integer
---@field fillClockwise boolean
---@field SetNativeSize fun(self: Engine.Image)
Engine.Image = {}

---@class Engine.ImageEffect : Engine.Component

---@class Engine.Input
---@field touches Engine.Touch[] static, read-only
---@field touchCount integer static, read-only
---@field mousePosition Engine.Vector2 static, read-only
---@field wheelNotches number static, read-only
---@field GetTouch fun(integer: integer): Engine.Touch
---@field GetMouseButton fun(integer: integer): boolean
---@field GetMouseButtonDown fun(integer: integer): boolean
---@field GetMouseButtonUp fun(integer: integer): boolean
---@field GetAxis fun(text: string): number
---@field GetKey fun(key: Engine.Key): boolean
---@field GetKeyDown fun(key: Engine.Key): boolean
---@field GetKeyUp fun(key: Engine.Key): boolean
Engine.Input = {}

---@class Engine.InputField : Engine.Selectable
---@field textComponent Engine.Text?
---@field placeholder Engine.Graphic?
---@field characterLimit integer
---@field text string
---@field caretPosition integer
---@field isFocused boolean read-only
---@field onValidateInput function?
---@field onValueChanged Engine.Event
---@field onEndEdit Engine.Event
---@field Activate fun(self: Engine.InputField)
---@field Deactivate fun(self: Engine.InputField)
Engine.InputField = {}

---@class Engine.Layers
---@field NameToLayer fun(text: string): integer
---@field LayerToName fun(integer: integer): string
---@field SetName fun(integer: integer, text: string)
Engine.Layers = {}

---@class Engine.Layout
---@field Flush fun()
Engine.Layout = {}

---@class Engine.LayoutComponent : Engine.UiComponent

---@class Engine.LayoutElement : Engine.LayoutComponent
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number
Engine.LayoutElement = {}

---@class Engine.LayoutGroup : Engine.LayoutComponent
---@field padding Engine.Padding
---@field childAlignment Engine.TextAnchor
Engine.LayoutGroup = {}

---@class Engine.Light : Engine.Component
---@field color Engine.Color
---@field intensity number
Engine.Light = {}

---@class Engine.Lightmap
---@field color Engine.Texture?
---@field direction Engine.Texture?
---@field shadowMask Engine.Texture?
---@field New fun(): Engine.Lightmap
Engine.Lightmap = {}

---@class Engine.LineLayoutGroup : Engine.LayoutGroup
---@field spacing number
---@field controlChildWidth boolean
---@field controlChildHeight boolean
---@field expandChildWidth boolean
---@field expandChildHeight boolean
Engine.LineLayoutGroup = {}

---@class Engine.LineRenderer : Engine.Ribbon
---@field useWorldSpace boolean
---@field positions Engine.Vector3[]
---@field positionCount integer
---@field GetPosition fun(self: Engine.LineRenderer, integer: integer): Engine.Vector3
---@field SetPosition fun(self: Engine.LineRenderer, integer: integer, vector3: Engine.Vector3)
Engine.LineRenderer = {}

---@class Engine.Material : Engine.Asset
---@field shader Engine.Shader?
---@field renderQueue integer
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field New fun(shader: Engine.Shader): Engine.Material?
---@field Copy fun(self: Engine.Material): Engine.Material?
---@field HasProperty fun(self: Engine.Material, text: string|integer): boolean
---@field GetFloat fun(self: Engine.Material, text: string|integer): number
---@field SetFloat fun(self: Engine.Material, text: string|integer, number: number)
---@field GetVector fun(self: Engine.Material, text: string|integer): Engine.Vector4
---@field SetVector fun(self: Engine.Material, text: string|integer, vector4: Engine.Vector4)
---@field GetColor fun(self: Engine.Material, text: string|integer): Engine.Color
---@field SetColor fun(self: Engine.Material, text: string|integer, color: Engine.Color)
---@field GetTexture fun(self: Engine.Material, text: string|integer): Engine.Texture?
---@field SetTexture fun(self: Engine.Material, text: string|integer, texture: Engine.Texture?)
---@field GetTextureOffset fun(self: Engine.Material, text: string|integer): Engine.Vector2
---@field SetTextureOffset fun(self: Engine.Material, text: string|integer, vector2: Engine.Vector2)
---@field GetTextureScale fun(self: Engine.Material, text: string|integer): Engine.Vector2
---@field SetTextureScale fun(self: Engine.Material, text: string|integer, vector2: Engine.Vector2)
---@field SetTextureOffsetEx fun(self: Engine.Material, text: string|integer, number: number, number_2: number)
---@field SetTextureScaleEx fun(self: Engine.Material, text: string|integer, number: number, number_2: number)
---@field SetVectorEx fun(self: Engine.Material, text: string|integer, number: number, number_2: number, number_3: number, number_4: number)
Engine.Material = {}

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
---@field inverse Engine.Matrix4 read-only
---@field transpose Engine.Matrix4 read-only
---@field New fun(): Engine.Matrix4
---@field Clone fun(self: Engine.Matrix4): Engine.Matrix4
---@field TRS fun(vector3: Engine.Vector3, quaternion: Engine.Quaternion, vector3_2: Engine.Vector3): Engine.Matrix4
---@field Perspective fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Matrix4
---@field Ortho fun(number: number, number_2: number, number_3: number, number_4: number, number_5: number, number_6: number): Engine.Matrix4
---@field MultiplyPoint fun(self: Engine.Matrix4, vector3: Engine.Vector3): Engine.Vector3
---@field MultiplyPoint3x4 fun(self: Engine.Matrix4, vector3: Engine.Vector3): Engine.Vector3
---@field MultiplyVector fun(self: Engine.Matrix4, vector3: Engine.Vector3): Engine.Vector3
---@operator mul(Engine.Matrix4): Engine.Matrix4
---@operator mul(Engine.Vector4): Engine.Vector4
Engine.Matrix4 = {}

---@class Engine.Mesh : Engine.Asset
---@field vertexCount integer read-only
---@field vertices Engine.Vector3[]
---@field normals Engine.Vector3[]
---@field colors Engine.Color[]
---@field uv Engine.Vector2[]
---@field uv2 Engine.Vector2[]
---@field triangles integer[]
---@field bounds Engine.Bounds
---@field New fun(): Engine.Mesh?
---@field Of fun(primitive: Engine.Primitive): Engine.Mesh
---@field Copy fun(self: Engine.Mesh): Engine.Mesh?
---@field Clear fun(self: Engine.Mesh)
---@field RecalculateBounds fun(self: Engine.Mesh)
---@field RecalculateNormals fun(self: Engine.Mesh)
Engine.Mesh = {}

---@class Engine.MeshCollider : Engine.Collider
---@field sharedMesh Engine.Mesh?
Engine.MeshCollider = {}

---@class Engine.MeshFilter : Engine.Component
---@field sharedMesh Engine.Mesh?
---@field mesh Engine.Mesh?
Engine.MeshFilter = {}

---@class Engine.MeshModifier : Engine.UiComponent
---@field ModifyMesh fun(self: Engine.MeshModifier, vertexBuffer: Engine.VertexBuffer)
Engine.MeshModifier = {}

---@class Engine.MeshRenderer : Engine.Renderer
Engine.MeshRenderer = {}

---@class Engine.Object
---@field Equals fun(self: Engine.Object, value: any): boolean
Engine.Object = {}

---@class Engine.Operation : Engine.Object
---@field isDone boolean read-only
---@field progress number read-only
Engine.Operation = {}

---@class Engine.Padding
---@field left number
---@field right number
---@field top number
---@field bottom number
---@field New fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Padding
Engine.Padding = {}

---@class Engine.ParticleRenderer : Engine.Renderer
---@field facing Engine.ParticleFacing
---@field lengthScale number
---@field velocityScale number
Engine.ParticleRenderer = {}

---@class Engine.ParticleSystem : Engine.Component
---@field duration number
---@field loop boolean
---@field playAutomatically boolean
---@field startDelay number
---@field simulationSpeed number
---@field simulationSpace Engine.SimulationSpace
---@field maxParticles integer
---@field emissionRate number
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
---@field gravity Engine.Vector3
---@field spin number
---@field isPlaying boolean read-only
---@field isPaused boolean read-only
---@field particleCount integer read-only
---@field Play fun(self: Engine.ParticleSystem)
---@field Pause fun(self: Engine.ParticleSystem)
---@field Stop fun(self: Engine.ParticleSystem)
---@field Clear fun(self: Engine.ParticleSystem)
---@field Emit fun(self: Engine.ParticleSystem, integer: integer)
Engine.ParticleSystem = {}

---@class Engine.Physics
---@field DefaultLayers integer static, read-only
---@field Raycast fun(ray: Engine.Ray, number: number?, integer: integer?): Engine.RaycastHit?
---@field RaycastAll fun(ray: Engine.Ray, number: number?, integer: integer?): Engine.RaycastHit[]
---@field OverlapPoint fun(vector2: Engine.Vector2, integer: integer?): Engine.Collider2D?
Engine.Physics = {}

---@class Engine.Plane
---@field normal Engine.Vector3
---@field distance number
---@field New fun(): Engine.Plane
---@field New fun(vector3: Engine.Vector3, number: number): Engine.Plane
---@field New fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Plane
---@field Clone fun(self: Engine.Plane): Engine.Plane
---@field GetDistanceToPoint fun(self: Engine.Plane, vector3: Engine.Vector3): number
---@field Raycast fun(self: Engine.Plane, ray: Engine.Ray): number?
Engine.Plane = {}

---@class Engine.PointerEventData : Engine.BaseEventData
---@field pointerId integer
---@field button Engine.PointerButton
---@field position Engine.Vector2
---@field delta Engine.Vector2
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field hitObject Engine.SceneObject?
---@field pressCamera Engine.Camera?
---@field pressedObject Engine.SceneObject?
---@field draggedObject Engine.SceneObject?
---@field dragging boolean
---@field useDragThreshold boolean
---@field New fun(): Engine.PointerEventData?
Engine.PointerEventData = {}

---@class Engine.PolygonCollider2D : Engine.Collider2D
---@field points Engine.Vector2[]
Engine.PolygonCollider2D = {}

---@class Engine.Preferences
---@field GetInt fun(text: string, integer: integer?): integer
---@field GetFloat fun(text: string, number: number?): number
---@field GetString fun(text: string, text_2: string?): string
---@field SetInt fun(text: string, integer: integer)
---@field SetFloat fun(text: string, number: number)
---@field SetString fun(text: string, text_2: string)
---@field HasKey fun(text: string): boolean
---@field DeleteKey fun(text: string)
---@field DeleteAll fun()
---@field Save fun()
Engine.Preferences = {}

---@class Engine.Quaternion
---@field x number
---@field y number
---@field z number
---@field w number
---@field identity Engine.Quaternion static, read-only
---@field eulerAngles Engine.Vector3 read-only
---@field normalized Engine.Quaternion read-only
---@field New fun(): Engine.Quaternion
---@field New fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Quaternion
---@field Clone fun(self: Engine.Quaternion): Engine.Quaternion
---@field Euler fun(number: number, number_2: number, number_3: number): Engine.Quaternion
---@field Euler fun(vector3: Engine.Vector3): Engine.Quaternion
---@field AngleAxis fun(number: number, vector3: Engine.Vector3): Engine.Quaternion
---@field LookRotation fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3?): Engine.Quaternion
---@field FromToRotation fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Quaternion
---@field Slerp fun(quaternion: Engine.Quaternion, quaternion_2: Engine.Quaternion, number: number): Engine.Quaternion
---@field Lerp fun(quaternion: Engine.Quaternion, quaternion_2: Engine.Quaternion, number: number): Engine.Quaternion
---@field RotateTowards fun(quaternion: Engine.Quaternion, quaternion_2: Engine.Quaternion, number: number): Engine.Quaternion
---@field Inverse fun(quaternion: Engine.Quaternion): Engine.Quaternion
---@field Dot fun(quaternion: Engine.Quaternion, quaternion_2: Engine.Quaternion): number
---@field Angle fun(quaternion: Engine.Quaternion, quaternion_2: Engine.Quaternion): number
---@operator mul(Engine.Quaternion): Engine.Quaternion
---@operator mul(Engine.Vector3): Engine.Vector3
Engine.Quaternion = {}

---@class Engine.Random
---@field value number static, read-only
---@field Seed fun(integer: integer)
---@field Range fun(number: number, number_2: number): number
---@field RangeInt fun(integer: integer, integer_2: integer): integer
Engine.Random = {}

---@class Engine.RawImage : Engine.Graphic
---@field texture Engine.Texture?
Engine.RawImage = {}

---@class Engine.Ray
---@field origin Engine.Vector3
---@field direction Engine.Vector3
---@field New fun(): Engine.Ray
---@field New fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Ray
---@field Clone fun(self: Engine.Ray): Engine.Ray
---@field GetPoint fun(self: Engine.Ray, number: number): Engine.Vector3
Engine.Ray = {}

---@class Engine.RaycastHit
---@field collider Engine.Collider? read-only
---@field point Engine.Vector3 read-only
---@field normal Engine.Vector3 read-only
---@field distance number read-only
Engine.RaycastHit = {}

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
---@field New fun(): Engine.Rect
---@field New fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Rect
---@field Clone fun(self: Engine.Rect): Engine.Rect
---@field Contains fun(self: Engine.Rect, vector2: Engine.Vector2): boolean
---@field Overlaps fun(self: Engine.Rect, rect: Engine.Rect): boolean
Engine.Rect = {}

---@class Engine.RectMask2D : Engine.UiComponent
Engine.RectMask2D = {}

---@class Engine.RectTransform : Engine.Transform
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field sizeDelta Engine.Vector2
---@field anchoredPosition3D Engine.Vector3
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field rect Engine.Rect read-only
---@field SetSize fun(self: Engine.RectTransform, integer: integer, number: number)
---@field GetWorldCorners fun(self: Engine.RectTransform): Engine.Vector3[]
---@field ScreenPointToWorld fun(self: Engine.RectTransform, vector2: Engine.Vector2, camera: Engine.Camera?): Engine.Vector3?
---@field ScreenPointToLocal fun(self: Engine.RectTransform, vector2: Engine.Vector2, camera: Engine.Camera?): Engine.Vector2?
---@field ContainsScreenPoint fun(self: Engine.RectTransform, vector2: Engine.Vector2, camera: Engine.Camera?): boolean
---@field WorldToScreenPoint fun(vector3: Engine.Vector3, camera: Engine.Camera?): Engine.Vector2
---@field GetAnchorMinEx fun(self: Engine.RectTransform): number, number
---@field SetAnchorMinEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetAnchorMaxEx fun(self: Engine.RectTransform): number, number
---@field SetAnchorMaxEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetAnchoredPositionEx fun(self: Engine.RectTransform): number, number
---@field SetAnchoredPositionEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetAnchoredPosition3DEx fun(self: Engine.RectTransform): number, number, number
---@field SetAnchoredPosition3DEx fun(self: Engine.RectTransform, number: number, number_2: number, number_3: number)
---@field GetSizeDeltaEx fun(self: Engine.RectTransform): number, number
---@field SetSizeDeltaEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetPivotEx fun(self: Engine.RectTransform): number, number
---@field SetPivotEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetOffsetMinEx fun(self: Engine.RectTransform): number, number
---@field SetOffsetMinEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetOffsetMaxEx fun(self: Engine.RectTransform): number, number
---@field SetOffsetMaxEx fun(self: Engine.RectTransform, number: number, number_2: number)
---@field GetRectEx fun(self: Engine.RectTransform): number, number, number, number
Engine.RectTransform = {}

---@class Engine.RecyclingList : Engine.UiComponent
---@field spacing number
---@field scrollFraction number
---@field container Engine.RectTransform read-only
---@field activeRows (Engine.RecyclingRow?)[] read-only
---@field ReloadData fun(self: Engine.RecyclingList, number: number?)
Engine.RecyclingList = {}

---@class Engine.RecyclingRow : Engine.UiComponent
---@field dataIndex integer read-only
---@field active boolean read-only
---@field RefreshCellView fun(self: Engine.RecyclingRow)
Engine.RecyclingRow = {}

---@class Engine.RenderSettings : Engine.Object
---@field current Engine.RenderSettings static, read-only
---@field ambientLight Engine.Color
---@field fog boolean
---@field fogMode Engine.FogMode
---@field fogColor Engine.Color
---@field fogStartDistance number
---@field fogEndDistance number
---@field fogDensity number
---@field lightmaps Engine.Lightmap[]
---@field lightmapsMode Engine.LightmapsMode
Engine.RenderSettings = {}

---@class Engine.RenderTexture : Engine.Texture
---@field New fun(integer: integer, integer_2: integer, flag: boolean?): Engine.RenderTexture?
---@field GetTemporary fun(integer: integer, integer_2: integer): Engine.RenderTexture?
---@field ReleaseTemporary fun(renderTexture: Engine.RenderTexture)
Engine.RenderTexture = {}

---@class Engine.Renderer : Engine.Component
---@field sharedMaterials (Engine.Material?)[]
---@field sharedMaterial Engine.Material?
---@field materials (Engine.Material?)[]
---@field material Engine.Material?
---@field bounds Engine.Bounds read-only
---@field sortingOrder integer
---@field lightmapIndex integer
---@field lightmapScaleOffset Engine.Vector4
Engine.Renderer = {}

---@class Engine.Rendering
---@field drawCalls integer static, read-only
Engine.Rendering = {}

---@class Engine.Ribbon : Engine.Renderer
---@field startWidth number
---@field endWidth number
---@field startColor Engine.Color
---@field endColor Engine.Color
Engine.Ribbon = {}

---@class Engine.Scene : Engine.Object
---@field name string read-only
---@field roots (Engine.SceneObject?)[] read-only
---@field active Engine.Scene static, read-only
---@field Close fun(self: Engine.Scene)
---@field Find fun(text: string): Engine.Scene?
Engine.Scene = {}

---@class Engine.SceneLoad : Engine.Operation
---@field allowActivation boolean
---@field scene Engine.Scene? read-only
---@field Now fun(text: string, sceneMode: Engine.SceneMode?): Engine.Scene?
---@field Begin fun(text: string, sceneMode: Engine.SceneMode?): Engine.SceneLoad?
Engine.SceneLoad = {}

---@class Engine.SceneObject : Engine.Object
---@field name string
---@field tag string
---@field layer integer
---@field activeSelf boolean read-only
---@field activeInHierarchy boolean read-only
---@field transform Engine.Transform read-only
---@field gameObject Engine.SceneObject read-only
---@field scene Engine.Scene? read-only
---@field SetActive fun(self: Engine.SceneObject, flag: boolean)
---@field KeepAcrossScenes fun(self: Engine.SceneObject)
---@field AddComponent fun(self: Engine.SceneObject, table: table|string): Engine.Component
---@field SendMessage fun(self: Engine.SceneObject, text: string, text_2: string?): boolean
---@field GetComponent fun(self: Engine.SceneObject, table: table|string): Engine.Component?
---@field GetComponents fun(self: Engine.SceneObject, table: table|string): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.SceneObject, table: table|string, flag: boolean?): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.SceneObject, table: table|string, flag: boolean?): (Engine.Component?)[]
---@field GetComponentInParent fun(self: Engine.SceneObject, table: table|string, flag: boolean?): Engine.Component?
---@field New fun(text: string?): Engine.SceneObject
---@field Instantiate fun(sceneObject: Engine.SceneObject, transform: Engine.Transform?): Engine.SceneObject
---@field Instantiate fun(sceneObject: Engine.SceneObject, vector3: Engine.Vector3, quaternion: Engine.Quaternion, transform: Engine.Transform?): Engine.SceneObject
---@field Destroy fun(sceneObject: Engine.SceneObject)
---@field Destroy fun(component: Engine.Component)
---@field Destroy fun(asset: Engine.Asset?)
---@field DestroyImmediate fun(sceneObject: Engine.SceneObject)
---@field DestroyImmediate fun(component: Engine.Component)
---@field Find fun(text: string): Engine.SceneObject?
---@field FindAllWithTag fun(text: string): (Engine.SceneObject?)[]
---@field FindAllOfType fun(table: table|string): (Engine.Component?)[]
Engine.SceneObject = {}

---@class Engine.Screen
---@field width integer static, read-only
---@field height integer static, read-only
---@field orientation Engine.ScreenOrientation static
---@field sleepTimeout integer static
---@field NeverSleep integer static, read-only
---@field SystemSleepTimeout integer static, read-only
---@field AutorotatesTo fun(screenOrientation: Engine.ScreenOrientation): boolean
---@field SetAutorotatesTo fun(screenOrientation: Engine.ScreenOrientation, flag: boolean)
Engine.Screen = {}

---@class Engine.ScrollRect : Engine.UiComponent
---@field content Engine.RectTransform?
---@field viewport Engine.RectTransform?
---@field horizontal boolean
---@field vertical boolean
---@field movement Engine.ScrollMovement
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field onValueChanged Engine.Event
---@field normalizedPosition Engine.Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field velocity Engine.Vector2
---@field StopMovement fun(self: Engine.ScrollRect)
---@field OnBeginDrag fun(self: Engine.ScrollRect, pointerEventData: Engine.PointerEventData)
---@field OnDrag fun(self: Engine.ScrollRect, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Engine.ScrollRect, pointerEventData: Engine.PointerEventData)
Engine.ScrollRect = {}

---@class Engine.Selectable : Engine.UiComponent
---@field interactable boolean
---@field targetGraphic Engine.Graphic?
---@field colors Engine.ColorBlock
---@field IsInteractable fun(self: Engine.Selectable): boolean
---@field Select fun(self: Engine.Selectable)
---@field OnPointerDown fun(self: Engine.Selectable, pointerEventData: Engine.PointerEventData)
---@field OnPointerUp fun(self: Engine.Selectable, pointerEventData: Engine.PointerEventData)
Engine.Selectable = {}

---@class Engine.Sequence : Engine.Tween
---@field New fun(): Engine.Sequence
---@field Append fun(self: Engine.Sequence, tween: Engine.Tween): Engine.Sequence
---@field Join fun(self: Engine.Sequence, tween: Engine.Tween): Engine.Sequence
---@field AppendInterval fun(self: Engine.Sequence, number: number): Engine.Sequence
Engine.Sequence = {}

---@class Engine.Shader : Engine.Asset
---@field isSupported boolean read-only
---@field renderQueue integer read-only
---@field Find fun(text: string): Engine.Shader?
---@field PropertyToID fun(text: string): integer
Engine.Shader = {}

---@class Engine.SkeletonState : Engine.Object
---@field timeScale number
---@field SetAnimation fun(self: Engine.SkeletonState, integer: integer, text: string, flag: boolean)
---@field ClearTrack fun(self: Engine.SkeletonState, integer: integer)
---@field GetAnimation fun(self: Engine.SkeletonState, integer: integer): string
Engine.SkeletonState = {}

---@class Engine.SkinnedMeshRenderer : Engine.Renderer
---@field sharedMesh Engine.Mesh?
---@field bones (Engine.Transform?)[]
Engine.SkinnedMeshRenderer = {}

---@class Engine.Slider : Engine.Selectable
---@field fillRect Engine.RectTransform?
---@field handleRect Engine.RectTransform?
---@field direction Engine.SliderDirection
---@field minValue number
---@field maxValue number
---@field wholeNumbers boolean
---@field value number
---@field normalizedValue number
---@field onValueChanged Engine.Event
---@field SetValueWithoutNotify fun(self: Engine.Slider, number: number)
Engine.Slider = {}

---@class Engine.SphereCollider : Engine.Collider
---@field center Engine.Vector3
---@field radius number
Engine.SphereCollider = {}

---@class Engine.Sprite : Engine.Asset
---@field texture Engine.Texture? read-only
---@field rect Engine.Rect read-only
---@field pivot Engine.Vector2 read-only
---@field pixelsPerUnit number read-only
---@field border Engine.Vector4 read-only
---@field New fun(texture: Engine.Texture, rect: Engine.Rect, vector2: Engine.Vector2, number: number?, vector4: Engine.Vector4?): Engine.Sprite?
Engine.Sprite = {}

---@class Engine.SpriteRenderer : Engine.Renderer
---@field sprite Engine.Sprite?
---@field color Engine.Color
---@field flipX boolean
---@field flipY boolean
Engine.SpriteRenderer = {}

---@class Engine.Terrain : Engine.Renderer
---@field heightmap Engine.Texture?
---@field size Engine.Vector3
Engine.Terrain = {}

---@class Engine.Text : Engine.Graphic
---@field font Engine.Font?
---@field fontSize integer
---@field text string
---@field bold boolean
---@field alignment Engine.TextAnchor
---@field lineSpacing number
---@field richText boolean
---@field wrap boolean
---@field truncate boolean
---@field lineCount integer read-only
---@field visibleCount integer read-only
---@field preferredWidth number read-only
---@field preferredHeight number read-only
Engine.Text = {}

---@class Engine.TextAsset : Engine.Asset
---@field bytes string read-only
---@field text string read-only
Engine.TextAsset = {}

---@class Engine.Texture : Engine.Asset
---@field width integer read-only
---@field height integer read-only
---@field filterMode Engine.FilterMode
---@field wrapMode Engine.TextureWrap
---@field New fun(integer: integer, integer_2: integer): Engine.Texture?
---@field GetPixel fun(self: Engine.Texture, integer: integer, integer_2: integer): Engine.Color
---@field SetPixel fun(self: Engine.Texture, integer: integer, integer_2: integer, color: Engine.Color)
Engine.Texture = {}

---@class Engine.Time
---@field frameCount integer static, read-only
---@field deltaTime number static, read-only
---@field unscaledDeltaTime number static, read-only
---@field time number static, read-only
---@field unscaledTime number static, read-only
---@field realtimeSinceStartup number static, read-only
---@field timeScale number static
---@field fixedDeltaTime number static
Engine.Time = {}

---@class Engine.Toggle : Engine.Selectable
---@field isOn boolean
---@field graphic Engine.Graphic?
---@field group Engine.ToggleGroup?
---@field onValueChanged Engine.Event
---@field SetIsOnWithoutNotify fun(self: Engine.Toggle, flag: boolean)
---@field OnPointerClick fun(self: Engine.Toggle, pointerEventData: Engine.PointerEventData)
Engine.Toggle = {}

---@class Engine.ToggleGroup : Engine.Component
---@field allowSwitchOff boolean
---@field activeToggle Engine.Toggle? read-only
---@field SetAllTogglesOff fun(self: Engine.ToggleGroup)
Engine.ToggleGroup = {}

---@class Engine.Touch
---@field fingerId integer read-only
---@field position Engine.Vector2 read-only
---@field deltaPosition Engine.Vector2 read-only
---@field phase Engine.TouchPhase read-only
---@field fromWheel boolean read-only
Engine.Touch = {}

---@class Engine.TrailRenderer : Engine.Ribbon
---@field time number
---@field minVertexDistance number
---@field positionCount integer read-only
---@field Clear fun(self: Engine.TrailRenderer)
Engine.TrailRenderer = {}

---@class Engine.Transform : Engine.Component
---@field localPosition Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field lossyScale Engine.Vector3 read-only
---@field right Engine.Vector3
---@field up Engine.Vector3
---@field forward Engine.Vector3
---@field parent Engine.Transform?
---@field root Engine.Transform read-only
---@field childCount integer read-only
---@field TransformPoint fun(self: Engine.Transform, vector3: Engine.Vector3): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, vector3: Engine.Vector3): Engine.Vector3
---@field TransformDirection fun(self: Engine.Transform, vector3: Engine.Vector3): Engine.Vector3
---@field InverseTransformDirection fun(self: Engine.Transform, vector3: Engine.Vector3): Engine.Vector3
---@field Translate fun(self: Engine.Transform, vector3: Engine.Vector3, space: Engine.Space?)
---@field Rotate fun(self: Engine.Transform, vector3: Engine.Vector3, space: Engine.Space?)
---@field RotateAround fun(self: Engine.Transform, vector3: Engine.Vector3, vector3_2: Engine.Vector3, number: number)
---@field LookAt fun(self: Engine.Transform, vector3: Engine.Vector3, vector3_2: Engine.Vector3?)
---@field LookAt fun(self: Engine.Transform, transform: Engine.Transform, vector3: Engine.Vector3?)
---@field SetParent fun(self: Engine.Transform, transform: Engine.Transform?, flag: boolean?)
---@field IsChildOf fun(self: Engine.Transform, transform: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, integer: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, text: string): Engine.Transform?
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, integer: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field GetPositionEx fun(self: Engine.Transform): number, number, number
---@field SetPositionEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetLocalPositionEx fun(self: Engine.Transform): number, number, number
---@field SetLocalPositionEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetEulerAnglesEx fun(self: Engine.Transform): number, number, number
---@field SetEulerAnglesEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetLocalEulerAnglesEx fun(self: Engine.Transform): number, number, number
---@field SetLocalEulerAnglesEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetRightEx fun(self: Engine.Transform): number, number, number
---@field SetRightEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetUpEx fun(self: Engine.Transform): number, number, number
---@field SetUpEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetForwardEx fun(self: Engine.Transform): number, number, number
---@field SetForwardEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field GetRotationEx fun(self: Engine.Transform): number, number, number, number
---@field SetRotationEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number, number_4: number)
---@field GetLocalRotationEx fun(self: Engine.Transform): number, number, number, number
---@field SetLocalRotationEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number, number_4: number)
---@field GetLocalScaleEx fun(self: Engine.Transform): number, number, number
---@field SetLocalScaleEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field LookAtEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
---@field RotateEx fun(self: Engine.Transform, number: number, number_2: number, number_3: number)
Engine.Transform = {}

---@class Engine.Tween : Engine.Object
---@field SetEase fun(self: Engine.Tween, ease: Engine.Ease): Engine.Tween
---@field SetLoops fun(self: Engine.Tween, integer: integer, loopType: Engine.LoopType?): Engine.Tween
---@field SetDelay fun(self: Engine.Tween, number: number): Engine.Tween
---@field SetId fun(self: Engine.Tween, integer: integer): Engine.Tween
---@field SetUnscaledTime fun(self: Engine.Tween, flag: boolean): Engine.Tween
---@field SetTarget fun(self: Engine.Tween, object: Engine.Object): Engine.Tween
---@field OnUpdate fun(self: Engine.Tween, fn: function?): Engine.Tween
---@field OnComplete fun(self: Engine.Tween, fn: function?): Engine.Tween
---@field Play fun(self: Engine.Tween)
---@field Pause fun(self: Engine.Tween)
---@field Kill fun(self: Engine.Tween, flag: boolean?)
---@field IsActive fun(self: Engine.Tween): boolean
---@field IsPlaying fun(self: Engine.Tween): boolean
---@field PlayAll fun(integer: integer): integer
---@field PauseAll fun(integer: integer): integer
---@field KillAll fun(integer: integer, flag: boolean?): integer
---@field Number fun(fn: function?, number: number, number_2: number, number_3: number): Engine.Tween
---@field Move fun(transform: Engine.Transform, vector3: Engine.Vector3, number: number): Engine.Tween
---@field LocalMove fun(transform: Engine.Transform, vector3: Engine.Vector3, number: number): Engine.Tween
---@field Scale fun(transform: Engine.Transform, vector3: Engine.Vector3, number: number): Engine.Tween
---@field LocalRotate fun(transform: Engine.Transform, vector3: Engine.Vector3, vector3_2: Engine.Vector3, number: number): Engine.Tween
---@field AnchoredMove fun(rectTransform: Engine.RectTransform, vector2: Engine.Vector2, number: number): Engine.Tween
---@field Resize fun(rectTransform: Engine.RectTransform, vector2: Engine.Vector2, number: number): Engine.Tween
---@field Tint fun(graphic: Engine.Graphic, color: Engine.Color, number: number): Engine.Tween
---@field Tint fun(spriteRenderer: Engine.SpriteRenderer, color: Engine.Color, number: number): Engine.Tween
---@field Fade fun(canvasGroup: Engine.CanvasGroup, number: number, number_2: number): Engine.Tween
Engine.Tween = {}

---@class Engine.UiComponent : Engine.Component
---@field rectTransform Engine.RectTransform read-only
---@field canvas Engine.Canvas? read-only
Engine.UiComponent = {}

---@class Engine.UiSkeleton : Engine.Graphic
---@field startingAnimation string
---@field startingLoop boolean
---@field timeScale number
---@field state Engine.SkeletonState? read-only
---@field Initialize fun(self: Engine.UiSkeleton)
Engine.UiSkeleton = {}

---@class Engine.Vector2
---@field x number
---@field y number
---@field zero Engine.Vector2 static, read-only
---@field one Engine.Vector2 static, read-only
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector2 read-only
---@field up Engine.Vector2 static, read-only
---@field down Engine.Vector2 static, read-only
---@field left Engine.Vector2 static, read-only
---@field right Engine.Vector2 static, read-only
---@field New fun(number: number, number_2: number): Engine.Vector2
---@field New fun(): Engine.Vector2
---@field Clone fun(self: Engine.Vector2): Engine.Vector2
---@field Dot fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): number
---@field Distance fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): number
---@field Angle fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): number
---@field Lerp fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2, number: number): Engine.Vector2
---@field LerpUnclamped fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2, number: number): Engine.Vector2
---@field Scale fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): Engine.Vector2
---@field Min fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): Engine.Vector2
---@field Max fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): Engine.Vector2
---@field MoveTowards fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2, number: number): Engine.Vector2
---@field ClampMagnitude fun(vector2: Engine.Vector2, number: number): Engine.Vector2
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator unm: Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator div(number): Engine.Vector2
---@field Cross fun(vector2: Engine.Vector2, vector2_2: Engine.Vector2): number
Engine.Vector2 = {}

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
---@field normalized Engine.Vector3 read-only
---@field up Engine.Vector3 static, read-only
---@field down Engine.Vector3 static, read-only
---@field left Engine.Vector3 static, read-only
---@field right Engine.Vector3 static, read-only
---@field New fun(number: number, number_2: number, number_3: number?): Engine.Vector3
---@field New fun(): Engine.Vector3
---@field Clone fun(self: Engine.Vector3): Engine.Vector3
---@field Dot fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): number
---@field Distance fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): number
---@field Angle fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): number
---@field Lerp fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3, number: number): Engine.Vector3
---@field LerpUnclamped fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3, number: number): Engine.Vector3
---@field Scale fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Vector3
---@field Min fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Vector3
---@field Max fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Vector3
---@field MoveTowards fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3, number: number): Engine.Vector3
---@field ClampMagnitude fun(vector3: Engine.Vector3, number: number): Engine.Vector3
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator unm: Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator div(number): Engine.Vector3
---@field Cross fun(vector3: Engine.Vector3, vector3_2: Engine.Vector3): Engine.Vector3
Engine.Vector3 = {}

---@class Engine.Vector4
---@field x number
---@field y number
---@field z number
---@field w number
---@field zero Engine.Vector4 static, read-only
---@field one Engine.Vector4 static, read-only
---@field magnitude number read-only
---@field sqrMagnitude number read-only
---@field normalized Engine.Vector4 read-only
---@field New fun(number: number, number_2: number, number_3: number, number_4: number): Engine.Vector4
---@field New fun(): Engine.Vector4
---@field Clone fun(self: Engine.Vector4): Engine.Vector4
---@field Dot fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): number
---@field Distance fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): number
---@field Angle fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): number
---@field Lerp fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4, number: number): Engine.Vector4
---@field LerpUnclamped fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4, number: number): Engine.Vector4
---@field Scale fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): Engine.Vector4
---@field Min fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): Engine.Vector4
---@field Max fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4): Engine.Vector4
---@field MoveTowards fun(vector4: Engine.Vector4, vector4_2: Engine.Vector4, number: number): Engine.Vector4
---@field ClampMagnitude fun(vector4: Engine.Vector4, number: number): Engine.Vector4
---@operator add(Engine.Vector4): Engine.Vector4
---@operator sub(Engine.Vector4): Engine.Vector4
---@operator unm: Engine.Vector4
---@operator mul(number): Engine.Vector4
---@operator div(number): Engine.Vector4
Engine.Vector4 = {}

---@class Engine.VertexBuffer : Engine.Object
---@field vertexCount integer read-only
Engine.VertexBuffer = {}

---@class Engine.VerticalLayoutGroup : Engine.LineLayoutGroup
Engine.VerticalLayoutGroup = {}

---@class Game.Assign.AssignMapCamera : Game.TzCamera.Camera3D
---@field m_pWorldMap Game.Assign.AssignMapMgr?
---@field IsCanMoved boolean
Game.Assign.AssignMapCamera = {}

---@class Game.Assign.AssignMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.Assign.AssignMapCamera?
Game.Assign.AssignMapMgr = {}

---@class Game.Battle.Mgr.BattleMgr : Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr
---@field BattleAudioPath string static, read-only
---@field AttackSide Engine.Transform?
---@field DefenseSide Engine.Transform?
---@field DeathDissolve Engine.Material?
---@field Time number read-only
---@field TimeScale number read-only
---@field LastTimeScale number read-only
---@field Tick fun(self: Game.Battle.Mgr.BattleMgr, number: number)
---@field SetTimeScale fun(self: Game.Battle.Mgr.BattleMgr, number: number)
---@field SetTimeScaleNoLast fun(self: Game.Battle.Mgr.BattleMgr, number: number)
---@field PreloadLoadActionResources fun(self: Game.Battle.Mgr.BattleMgr, text: string[]?)
---@field PrepareGameEffects fun(self: Game.Battle.Mgr.BattleMgr, text: string[]?)
Game.Battle.Mgr.BattleMgr = {}

---@class Game.Battle.TurnBattle : Game.Mgr.BaseLuaMgr
---@field m_nTurnBattleCamera Game.Battle.TurnBattleCamera?
Game.Battle.TurnBattle = {}

---@class Game.Battle.TurnBattleCamera : Game.TzCamera.Camera3D
---@field mBattle Game.Battle.TurnBattle?
---@field IsCanMoved boolean
Game.Battle.TurnBattleCamera = {}

---@class Game.City.LightmapMgr : Engine.Component
---@field mDayLightmapTexs (Engine.Texture?)[]
---@field mDaySkyTex Engine.Texture?
---@field mNightLightmapTexs (Engine.Texture?)[]
---@field mNightSkyTex Engine.Texture?
---@field mSnowLightmapTexs (Engine.Texture?)[]
---@field mSnowSkyTex Engine.Texture?
---@field mSkyRenderer Engine.MeshRenderer?
---@field mBuildRenderers (Engine.MeshRenderer?)[]
---@field GetDayLightDatas fun(self: Game.City.LightmapMgr): Engine.Lightmap[]
---@field GetNightLightDatas fun(self: Game.City.LightmapMgr): Engine.Lightmap[]
---@field GetSnowLightDatas fun(self: Game.City.LightmapMgr): Engine.Lightmap[]
---@field SetLightmapDay fun(self: Game.City.LightmapMgr)
---@field SetLightmapNight fun(self: Game.City.LightmapMgr)
---@field SetLightmapSnow fun(self: Game.City.LightmapMgr)
---@field GetFirstDayLightmapTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetFirstNightLightmapTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetFirstSnowLightmapTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetDaySkyTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetNightSkyTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetSnowSkyTex fun(self: Game.City.LightmapMgr): Engine.Texture?
---@field GetWeatherLightmapTex fun(self: Game.City.LightmapMgr, integer: integer): Engine.Texture?
---@field SetWeatherChanging fun(self: Game.City.LightmapMgr, integer: integer)
---@field InitWeatherOriginal fun(self: Game.City.LightmapMgr, integer: integer)
---@field InitWeatherChanging fun(self: Game.City.LightmapMgr, integer: integer)
---@field DoWeatherChanging fun(self: Game.City.LightmapMgr)
Game.City.LightmapMgr = {}

---@class Game.City.MainCity : Game.Mgr.BaseLuaMgr
---@field mMainCityCamera Game.City.MainCityCamera?
---@field SelectBuilding fun(self: Game.City.MainCity, transform: Engine.Transform?)
Game.City.MainCity = {}

---@class Game.City.MainCityCamera : Game.TzCamera.Camera3D
---@field mCity Game.City.MainCity?
---@field IsCanMoved boolean
Game.City.MainCityCamera = {}

---@class Game.Common.Localization
---@field DEFAULT_REGION string static, read-only
---@field DEFAULT_LANGUAGE string static, read-only
---@field bInited boolean static
---@field currentRegion string static
---@field currentLanguage string static
---@field regionCodeTable table<string, string[]>? static
---@field regionIdTable table<integer, string[]>? static
---@field languageCodeTable table<string, string[]>? static
---@field languageIdTable table<integer, string[]>? static
---@field init fun(): integer
---@field destroy fun()
---@field text fun(integer: integer): string
---@field regionID fun(text: string): integer
---@field regionCode fun(integer: integer): string
---@field regionName fun(text: string): string
---@field regionName fun(integer: integer): string
---@field regionFlag fun(text: string): string
---@field regionFlag fun(integer: integer): string
---@field regionMoney fun(text: string): string
---@field languageCustomID fun(text: string): integer
---@field languageCode fun(integer: integer): string
---@field languageName fun(text: string): string
---@field languageName fun(integer: integer): string
---@field languageDirectory fun(text: string): string
---@field translationCode fun(text: string): string
Game.Common.Localization = {}

---@class Game.Effect.FXTypeWriter : Engine.Component
---@field mode Game.Effect.FXTypeWriter.Mode
---@field playOnStart boolean
---@field myEvent Engine.Event
---@field charsPerSecond integer
---@field totalTime integer
---@field delay number
---@field Play fun(self: Game.Effect.FXTypeWriter)
---@field OnFinish fun(self: Game.Effect.FXTypeWriter)
Game.Effect.FXTypeWriter = {}

---@class Game.Effect.FXWave : Engine.Component
---@field scale number
---@field speed number
---@field useOriginal boolean
---@field refreshNormals boolean
---@field fixedVertex Engine.Vector2[]
Game.Effect.FXWave = {}

---@class Game.Effect.ScreenBlur : Engine.ImageEffect
---@field BlurBoxShader Engine.Shader?
---@field BlurSize number
---@field FourTapCone fun(self: Game.Effect.ScreenBlur, renderTexture: Engine.RenderTexture, renderTexture_2: Engine.RenderTexture?, integer: integer)
---@field OnDisable fun(self: Game.Effect.ScreenBlur)
Game.Effect.ScreenBlur = {}

---@class Game.Effect.Shake : Engine.Component
---@field target Engine.Transform?
---@field playOnEnable boolean
---@field shakeDelay number
---@field shakeStrength number
---@field shakeRate number
---@field shakeTime number
---@field Play fun(self: Game.Effect.Shake)
---@field Play fun(self: Game.Effect.Shake, number: number, number_2: number, number_3: number)
---@field Stop fun(self: Game.Effect.Shake)
Game.Effect.Shake = {}

---@class Game.Effect.Subtitle : Engine.Component
---@field localizedID integer[]
---@field timeStamp number[]
---@field text string[]
Game.Effect.Subtitle = {}

---@class Game.Effect.TypeWriter : Engine.MeshModifier
---@field playOnStart boolean
---@field charsPerSecond integer
---@field delay number
---@field speedRatio number
---@field myEvent Engine.Event
---@field onFinish function?
---@field IsPlaying boolean read-only
---@field Play fun(self: Game.Effect.TypeWriter)
---@field OnFinish fun(self: Game.Effect.TypeWriter)
Game.Effect.TypeWriter = {}

---@class Game.Effect.TypeWriter.LuaExecute
---@field New fun(fn: function?): function?
Game.Effect.TypeWriter.LuaExecute = {}

---@class Game.Effect.UIGradient : Engine.MeshModifier
---@field topColor Engine.Color32
---@field bottomColor Engine.Color32
Game.Effect.UIGradient = {}

---@class Game.Effect.VirticalText : Engine.MeshModifier
---@field spacing number
Game.Effect.VirticalText = {}

---@class Game.Gizmo.GizmoPlane : Engine.Component
---@field vertices Engine.Vector3[]
---@field uv Engine.Vector2[]
---@field triangles integer[]
---@field Set fun(self: Game.Gizmo.GizmoPlane)
---@field Set fun(self: Game.Gizmo.GizmoPlane, vector3: Engine.Vector3[], vector2: Engine.Vector2[], integer: integer[])
---@field SetColor fun(self: Game.Gizmo.GizmoPlane, color: Engine.Color)
---@field SetMaterial fun(self: Game.Gizmo.GizmoPlane, material: Engine.Material?)
Game.Gizmo.GizmoPlane = {}

---@class Game.Gve.GveMapCamera : Game.TzCamera.Camera2D
---@field m_pWorldMap Game.Gve.GveMapMgr?
---@field IsCanMoved boolean
Game.Gve.GveMapCamera = {}

---@class Game.Gve.GveMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.Gve.GveMapCamera?
Game.Gve.GveMapMgr = {}

---@class Game.Helper.BaseBehaviour : Engine.Component
---@field Init fun(self: Game.Helper.BaseBehaviour)
---@field UnInit fun(self: Game.Helper.BaseBehaviour)
Game.Helper.BaseBehaviour = {}

---@class Game.Helper.MonoSingleton_ClientFramework_GameManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.GameManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_GameManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_GameManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_GameManager)
Game.Helper.MonoSingleton_ClientFramework_GameManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_LuaManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.LuaManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_LuaManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_LuaManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_LuaManager)
Game.Helper.MonoSingleton_ClientFramework_LuaManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_NetworkManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.NetworkManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_NetworkManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_NetworkManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_NetworkManager)
Game.Helper.MonoSingleton_ClientFramework_NetworkManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.ObjectPoolManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager)
Game.Helper.MonoSingleton_ClientFramework_ObjectPoolManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_ResourceManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.ResourceManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_ResourceManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_ResourceManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_ResourceManager)
Game.Helper.MonoSingleton_ClientFramework_ResourceManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_SoundManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.SoundManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_SoundManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_SoundManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_SoundManager)
Game.Helper.MonoSingleton_ClientFramework_SoundManager = {}

---@class Game.Helper.MonoSingleton_ClientFramework_TimerManager : Game.Helper.BaseBehaviour
---@field Ins ClientFramework.TimerManager? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_ClientFramework_TimerManager)
---@field Init fun(self: Game.Helper.MonoSingleton_ClientFramework_TimerManager)
---@field UnInit fun(self: Game.Helper.MonoSingleton_ClientFramework_TimerManager)
Game.Helper.MonoSingleton_ClientFramework_TimerManager = {}

---@class Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr : Game.Helper.BaseBehaviour
---@field Ins Game.Sdk.AnalyticsMgr? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr)
---@field Init fun(self: Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr)
---@field UnInit fun(self: Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr)
Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr = {}

---@class Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr : Game.Helper.BaseBehaviour
---@field Ins Game.Sdk.QuinceSdkMgr? static, read-only
---@field ClearDestroy fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr)
---@field Init fun(self: Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr)
---@field UnInit fun(self: Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr)
Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr = {}

---@class Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr : Engine.Object
---@field EmptyTypes string[] static, read-only
---@field Ins Game.Battle.Mgr.BattleMgr? static, read-only
---@field CreateInstance fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr)
---@field Init fun(self: Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr)
---@field UnInit fun(self: Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr)
Game.Helper.Singleton_Game_Battle_Mgr_BattleMgr = {}

---@class Game.Helper.Singleton_Game_Logic_GameObjMgr : Engine.Object
---@field EmptyTypes string[] static, read-only
---@field Ins Game.Logic.GameObjMgr? static, read-only
---@field CreateInstance fun()
---@field HasInstance fun(): boolean
---@field DestroyInstance fun()
---@field DestroySelf fun(self: Game.Helper.Singleton_Game_Logic_GameObjMgr)
---@field Init fun(self: Game.Helper.Singleton_Game_Logic_GameObjMgr)
---@field UnInit fun(self: Game.Helper.Singleton_Game_Logic_GameObjMgr)
Game.Helper.Singleton_Game_Logic_GameObjMgr = {}

---@class Game.Logic.ActorBehaviour : Engine.Component
---@field mActorId integer
---@field mActorType Game.Logic.ActorTypeDef
---@field mShape string
---@field mCampType Game.Logic.ActorCampType
---@field mPos integer
---@field mBodyType Game.Logic.ActorBodyType
---@field Obj Engine.SceneObject?
---@field SpawnHero fun(self: Game.Logic.ActorBehaviour, sceneObject: Engine.SceneObject?, integer: integer, text: string?, actorCampType: Game.Logic.ActorCampType, integer_2: integer, actorBodyType: Game.Logic.ActorBodyType)
---@field SpawnNpc fun(self: Game.Logic.ActorBehaviour, sceneObject: Engine.SceneObject?, integer: integer, text: string?)
---@field SpawnUiModel fun(self: Game.Logic.ActorBehaviour, sceneObject: Engine.SceneObject?, integer: integer, text: string?)
---@field AttachActorRoot fun(self: Game.Logic.ActorBehaviour, sceneObject: Engine.SceneObject?): Game.Logic.ActorHandle
---@field DetachActorRoot fun(self: Game.Logic.ActorBehaviour)
---@field ReattachActor fun(self: Game.Logic.ActorBehaviour)
---@field GetActorHandle fun(self: Game.Logic.ActorBehaviour): Game.Logic.ActorHandle
---@field GetActorRoot fun(self: Game.Logic.ActorBehaviour): Game.Logic.ActorHandle?
---@field GetAttachPoint fun(self: Game.Logic.ActorBehaviour, text: string?): Engine.Transform?
---@field GetAllRenderlist fun(self: Game.Logic.ActorBehaviour): (Engine.SkinnedMeshRenderer?)[]
---@field GetMaterialsByName fun(self: Game.Logic.ActorBehaviour, text: string): (Engine.Material?)[]?
---@field SetShadowEffectLight fun(self: Game.Logic.ActorBehaviour, transform: Engine.Transform?)
---@field SetSoundVolume fun(self: Game.Logic.ActorBehaviour, number: number)
---@field CustumLateUpdate fun(self: Game.Logic.ActorBehaviour)
---@field OnCreate fun(self: Game.Logic.ActorBehaviour)
---@field OnGet fun(self: Game.Logic.ActorBehaviour)
---@field OnRecycle fun(self: Game.Logic.ActorBehaviour)
---@field AttackBySkillID fun(self: Game.Logic.ActorBehaviour, text: string?, text_2: string?, integer: integer, table: table<string, integer>?): boolean
---@field PlayAction fun(self: Game.Logic.ActorBehaviour, text: string, flag: boolean, flag_2: boolean, sceneObject: (Engine.SceneObject?)[]?): boolean
---@field UpdateOriginalPos fun(self: Game.Logic.ActorBehaviour, vector3: Engine.Vector3)
---@field AddEffect fun(self: Game.Logic.ActorBehaviour, text: string?, text_2: string?, text_3: string?, number: number): Engine.SceneObject?
---@field RecycleEffect fun(self: Game.Logic.ActorBehaviour, sceneObject: Engine.SceneObject?)
---@field DoDead fun(self: Game.Logic.ActorBehaviour)
---@field ResetDead fun(self: Game.Logic.ActorBehaviour)
---@field CrossFadeAnim fun(self: Game.Logic.ActorBehaviour, text: string, number: number, playMode: Engine.PlayMode, number_2: number)
---@field CrossFade fun(self: Game.Logic.ActorBehaviour, text: string)
---@field Play fun(self: Game.Logic.ActorBehaviour, text: string)
---@field PlayAnim fun(self: Game.Logic.ActorBehaviour, text: string, playMode: Engine.PlayMode, number: number)
---@field PlayQueuedAnim fun(self: Game.Logic.ActorBehaviour, text: string)
---@field IsHasAnim fun(self: Game.Logic.ActorBehaviour, text: string): boolean
---@field IsPlayAnim fun(self: Game.Logic.ActorBehaviour, text: string): boolean
---@field StopAnim fun(self: Game.Logic.ActorBehaviour)
---@field SetAnimSpeed fun(self: Game.Logic.ActorBehaviour, number: number)
---@field PlayIdle fun(self: Game.Logic.ActorBehaviour)
---@field PlayWalk fun(self: Game.Logic.ActorBehaviour)
---@field PlayFight fun(self: Game.Logic.ActorBehaviour)
---@field PlayFly2 fun(self: Game.Logic.ActorBehaviour)
---@field PlayMuse2 fun(self: Game.Logic.ActorBehaviour)
---@field PlayAttack fun(self: Game.Logic.ActorBehaviour)
---@field PlaySkill1 fun(self: Game.Logic.ActorBehaviour)
---@field PlaySkill2 fun(self: Game.Logic.ActorBehaviour)
---@field PlayMagic fun(self: Game.Logic.ActorBehaviour)
---@field PlayHit fun(self: Game.Logic.ActorBehaviour)
---@field PlayMuse1 fun(self: Game.Logic.ActorBehaviour)
---@field PlayMuse3 fun(self: Game.Logic.ActorBehaviour)
---@field PlayFly1 fun(self: Game.Logic.ActorBehaviour)
---@field PlayFly3 fun(self: Game.Logic.ActorBehaviour)
---@field PlayShow fun(self: Game.Logic.ActorBehaviour)
---@field PlayWin fun(self: Game.Logic.ActorBehaviour)
---@field PlayYunyou fun(self: Game.Logic.ActorBehaviour)
---@field PlayChangyou fun(self: Game.Logic.ActorBehaviour)
---@field PlayShuaitou fun(self: Game.Logic.ActorBehaviour)
Game.Logic.ActorBehaviour = {}

---@class Game.Logic.ActorHandle
---@field isValid boolean read-only
---@field Name string read-only
---@field ObjId integer read-only
---@field ObjLinker Game.Logic.ActorBehaviour? read-only
Game.Logic.ActorHandle = {}

---@class Game.Logic.GameObjMgr : Game.Helper.Singleton_Game_Logic_GameObjMgr
---@field GameActors Game.Logic.ActorHandle[]
---@field SpawnActor fun(self: Game.Logic.GameObjMgr, sceneObject: Engine.SceneObject?): Game.Logic.ActorHandle
---@field AddActor fun(self: Game.Logic.GameObjMgr, actorHandle: Game.Logic.ActorHandle)
---@field UpdateLogic fun(self: Game.Logic.GameObjMgr, integer: integer)
---@field SetTimeScale fun(self: Game.Logic.GameObjMgr, number: number)
---@field GetActor fun(self: Game.Logic.GameObjMgr, integer: integer): Game.Logic.ActorHandle
---@field GetActorByActorId fun(self: Game.Logic.GameObjMgr, integer: integer): Game.Logic.ActorHandle
---@field GetAllActorBehaviour fun(self: Game.Logic.GameObjMgr): (Game.Logic.ActorBehaviour?)[]
---@field DestroyActor fun(self: Game.Logic.GameObjMgr, integer: integer)
---@field DestroyActorByActorId fun(self: Game.Logic.GameObjMgr, integer: integer)
---@field ClearActor fun(self: Game.Logic.GameObjMgr)
---@field ClearBattleActors fun(self: Game.Logic.GameObjMgr)
Game.Logic.GameObjMgr = {}

---@class Game.March.ArmyMove : Engine.Component
---@field stat integer
---@field fromPosition Engine.Vector3
---@field toPosition Engine.Vector3
---@field reback integer
---@field speed number
---@field heroGameObject (Engine.SceneObject?)[]
---@field heroCount integer
---@field invokeShow integer
---@field direction number
---@field direction1 number
---@field direction2 number
Game.March.ArmyMove = {}

---@class Game.March.MapUnitMove : Engine.Component
---@field stat integer
---@field toPosition Engine.Vector3
---@field speed number
Game.March.MapUnitMove = {}

---@class Game.March.MarchMapCamera : Game.TzCamera.Camera3D
---@field m_pWorldMap Game.March.MarchMapMgr?
---@field m_viewChangeSec number
---@field m_viewChangeFrame number
---@field IsCanMoved boolean
Game.March.MarchMapCamera = {}

---@class Game.March.MarchMapMgr : Game.Mgr.MapMgr
---@field m_nWorldMapCamera Game.March.MarchMapCamera?
---@field m_nMapLineRoot Engine.Transform?
---@field m_nMapArmyRoot Engine.Transform?
---@field m_nMapSkyRoot Engine.Transform?
---@field m_nMaxWidth number
---@field m_nMaxHeight number
---@field MAP_TILEWIDTH number
---@field MAP_TILEHEIGHT number
---@field Init fun(self: Game.March.MarchMapMgr, number: number, number_2: number, number_3: number, number_4: number)
---@field MapBorderLimit fun(self: Game.March.MarchMapMgr, vector3: Engine.Vector3): Engine.Vector3
---@field ConvertGameToCamera fun(self: Game.March.MarchMapMgr, integer: integer, integer_2: integer): Engine.Vector2
Game.March.MarchMapMgr = {}

---@class Game.Mgr.BaseLuaMgr : Engine.Component
---@field mMgrName string
---@field Dispose fun(self: Game.Mgr.BaseLuaMgr)
---@field Clear fun(self: Game.Mgr.BaseLuaMgr)
Game.Mgr.BaseLuaMgr = {}

---@class Game.Mgr.MapMgr : Game.Mgr.BaseLuaMgr
---@field m_nMapTerrainRoot Engine.Transform?
---@field m_nMapUnitRoot Engine.Transform?

---@class Game.Sdk.AnalyticsMgr : Game.Helper.MonoSingleton_Game_Sdk_AnalyticsMgr
---@field SetAccountId fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field SetAccountName fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field SetLevel fun(self: Game.Sdk.AnalyticsMgr, integer: integer)
---@field SetGameServer fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field SetGender fun(self: Game.Sdk.AnalyticsMgr, integer: integer)
---@field SetAge fun(self: Game.Sdk.AnalyticsMgr, integer: integer)
---@field OnStart fun(self: Game.Sdk.AnalyticsMgr, text: string, text_2: string)
---@field OnEnd fun(self: Game.Sdk.AnalyticsMgr)
---@field OnKill fun(self: Game.Sdk.AnalyticsMgr)
---@field OnChargeRequest fun(self: Game.Sdk.AnalyticsMgr, text: string, text_2: string, number: number, text_3: string, number_2: number, text_4: string)
---@field OnChargeSuccess fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field OnReward fun(self: Game.Sdk.AnalyticsMgr, number: number, text: string)
---@field OnEvent fun(self: Game.Sdk.AnalyticsMgr, text: string, table: table?)
---@field MissionOnBegin fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field MissionOnCompleted fun(self: Game.Sdk.AnalyticsMgr, text: string)
---@field MissionOnFailed fun(self: Game.Sdk.AnalyticsMgr, text: string, text_2: string)
---@field ItemOnPurchase fun(self: Game.Sdk.AnalyticsMgr, text: string, integer: integer, number: number)
---@field ItemOnUse fun(self: Game.Sdk.AnalyticsMgr, text: string, integer: integer)
Game.Sdk.AnalyticsMgr = {}

---@class Game.Sdk.QuinceSdkMgr : Game.Helper.MonoSingleton_Game_Sdk_QuinceSdkMgr
---@field Version string
---@field Login fun(self: Game.Sdk.QuinceSdkMgr)
---@field GuestLogin fun(self: Game.Sdk.QuinceSdkMgr)
---@field Logout fun(self: Game.Sdk.QuinceSdkMgr)
---@field Verify fun(self: Game.Sdk.QuinceSdkMgr)
---@field AccountSetting fun(self: Game.Sdk.QuinceSdkMgr)
---@field FaceBookBind fun(self: Game.Sdk.QuinceSdkMgr)
---@field GoogleBind fun(self: Game.Sdk.QuinceSdkMgr)
---@field FaceBookShare fun(self: Game.Sdk.QuinceSdkMgr, text: string, text_2: string)
---@field Pay fun(self: Game.Sdk.QuinceSdkMgr, text: string, text_2: string, text_3: string, text_4: string, text_5: string, text_6: string, text_7: string, text_8: string, text_9: string, integer: integer)
---@field PayOverSeas fun(self: Game.Sdk.QuinceSdkMgr, text: string, text_2: string, text_3: string, text_4: string, text_5: string, text_6: string, text_7: string, text_8: string, text_9: string, integer: integer, flag: boolean, integer_2: integer)
---@field SubmitRoleCreate fun(self: Game.Sdk.QuinceSdkMgr, text: string, integer: integer, text_2: string, text_3: string, integer_2: integer, text_4: string, text_5: string, integer_3: integer, integer_4: integer, text_6: string)
---@field SubmitRoleLogin fun(self: Game.Sdk.QuinceSdkMgr, text: string, integer: integer, text_2: string, text_3: string, integer_2: integer, text_4: string, text_5: string, integer_3: integer, integer_4: integer, text_6: string, text_7: string)
---@field SubmitRoleLevel fun(self: Game.Sdk.QuinceSdkMgr, text: string, integer: integer, text_2: string, text_3: string, integer_2: integer, text_4: string, text_5: string, integer_3: integer, integer_4: integer, text_6: string, integer_5: integer, integer_6: integer, text_7: string)
---@field SubmitRoleYuanbao fun(self: Game.Sdk.QuinceSdkMgr, text: string, integer: integer, text_2: string, text_3: string, integer_2: integer, text_4: string, text_5: string, integer_3: integer, integer_4: integer, text_6: string, integer_5: integer, integer_6: integer, integer_7: integer, text_7: string, text_8: string)
---@field SubmitRoleLogout fun(self: Game.Sdk.QuinceSdkMgr, text: string, integer: integer, text_2: string, text_3: string, integer_2: integer, text_4: string, text_5: string, integer_3: integer, integer_4: integer, text_6: string, text_7: string)
---@field AdjustTrackNormalEvent fun(self: Game.Sdk.QuinceSdkMgr, text: string)
---@field AdjustTrackPayEvent fun(self: Game.Sdk.QuinceSdkMgr, text: string, number: number, text_2: string)
---@field GetSdkParam fun(self: Game.Sdk.QuinceSdkMgr, text: string): string
---@field ReadMetaDataFromApplication fun(self: Game.Sdk.QuinceSdkMgr, text: string): string
---@field IsInstalled fun(self: Game.Sdk.QuinceSdkMgr, text: string): boolean
---@field NotchScreen fun(self: Game.Sdk.QuinceSdkMgr): string
---@field Authorize fun(self: Game.Sdk.QuinceSdkMgr, text: string, flag: boolean)
---@field CallPhone fun(self: Game.Sdk.QuinceSdkMgr, text: string)
---@field OpenQQ fun(self: Game.Sdk.QuinceSdkMgr, text: string)
---@field ExitApp fun(self: Game.Sdk.QuinceSdkMgr)
---@field QuitApp fun(self: Game.Sdk.QuinceSdkMgr)
Game.Sdk.QuinceSdkMgr = {}

---@class Game.TzCamera.Camera2D : Game.TzCamera.TouchCamera
---@field subCamera Engine.Camera?
---@field pixelsPerUnit number
---@field mapSize Engine.Vector2
---@field mapExpand Engine.Vector4
---@field defaultSize number
---@field defaultPos Engine.Vector2
---@field position Engine.Vector3
---@field MoveTo fun(self: Game.TzCamera.Camera2D, vector3: Engine.Vector3)
---@field TweenPosTo fun(self: Game.TzCamera.Camera2D, vector3: Engine.Vector3, number: number)
---@field TweenPosBy fun(self: Game.TzCamera.Camera2D, vector3: Engine.Vector3, number: number)
---@field TweenPosToInBound fun(self: Game.TzCamera.Camera2D, vector3: Engine.Vector3, number: number)
---@field TweenPosToInBoundAtSpeed fun(self: Game.TzCamera.Camera2D, vector3: Engine.Vector3, number: number): number
---@field TweenSizeTo fun(self: Game.TzCamera.Camera2D, number: number, number_2: number)
---@field TweenSizeBack fun(self: Game.TzCamera.Camera2D)
---@field TweenAllBack fun(self: Game.TzCamera.Camera2D)
---@field TweenStop fun(self: Game.TzCamera.Camera2D)
---@field Shake fun(self: Game.TzCamera.Camera2D, number: number, number_2: number, number_3: number)
---@field RecoverDefalutSize fun(self: Game.TzCamera.Camera2D)
Game.TzCamera.Camera2D = {}

---@class Game.TzCamera.Camera2dDragable : Engine.Component
Game.TzCamera.Camera2dDragable = {}

---@class Game.TzCamera.Camera3D : Game.TzCamera.TouchCamera
---@field uiCamera Engine.Camera?
---@field mapLimit Engine.Vector4
---@field CheckOnClick fun(self: Game.TzCamera.Camera3D)
---@field TweenPosTo fun(self: Game.TzCamera.Camera3D, vector3: Engine.Vector3, number: number)
---@field StopTweenPosTo fun(self: Game.TzCamera.Camera3D)
---@field TweenSizeTo fun(self: Game.TzCamera.Camera3D, number: number, number_2: number)
---@field StopTweenSizeTo fun(self: Game.TzCamera.Camera3D)
Game.TzCamera.Camera3D = {}

---@class Game.TzCamera.Camera3dDragable : Engine.Component
Game.TzCamera.Camera3dDragable = {}

---@class Game.TzCamera.TouchCamera : Engine.Component
---@field mBlur Game.Effect.ScreenBlur?
---@field enableTouchEffect boolean
---@field moveDecay number
---@field moveSpeed number
---@field horizontalLock boolean
---@field verticalLock boolean
---@field taglock boolean
---@field zoomLock boolean
---@field zoomInLimit number
---@field zoomOutLimit number
---@field zoomSpeed number
---@field zoomRestrict number
---@field zoomOffsetSpeed number
---@field camera Engine.Camera? read-only
---@field Blur fun(self: Game.TzCamera.TouchCamera, flag: boolean)

---@class Game.UI.CellViewEventDelegate
---@field New fun(fn: function?): function?
Game.UI.CellViewEventDelegate = {}

---@class Game.UI.CellViewSizeDelegate
---@field New fun(fn: function?): function?
Game.UI.CellViewSizeDelegate = {}

---@class Game.UI.Emoji.EmojiText : Engine.Text
---@field text string
---@field FindTagData fun(self: Game.UI.Emoji.EmojiText, tagType: Game.UI.Emoji.TagType, integer: integer): Game.UI.Emoji.TagData?
Game.UI.Emoji.EmojiText = {}

---@class Game.UI.Emoji.TagData : Engine.Object
---@field Type Game.UI.Emoji.TagType
---@field Id integer
---@field Length integer
---@field PopulateText string
---@field StartPosition Engine.Vector3
---@field Width number
---@field Height number
---@field Size integer
---@field Valid boolean
---@field ExpandInfo string
---@field boundList Engine.Rect[]? read-only
---@field New fun(text: string, integer: integer): Game.UI.Emoji.TagData?
---@field SetStartIndex fun(self: Game.UI.Emoji.TagData, integer: integer)
---@field GetStartIndex fun(self: Game.UI.Emoji.TagData): integer
---@field GetEndIndex fun(self: Game.UI.Emoji.TagData): integer
---@field SetStartPosition fun(self: Game.UI.Emoji.TagData, vector3: Engine.Vector3)
---@field UseQuad fun(self: Game.UI.Emoji.TagData): boolean
---@field SetValid fun(self: Game.UI.Emoji.TagData, flag: boolean)
---@field AddBound fun(self: Game.UI.Emoji.TagData, rect: Engine.Rect)
---@field ClearBound fun(self: Game.UI.Emoji.TagData)
---@field GetPrefabAbName fun(self: Game.UI.Emoji.TagData): string
---@field GetPrefabAssetName fun(self: Game.UI.Emoji.TagData): string
---@field GetIconAssetName fun(self: Game.UI.Emoji.TagData): string
Game.UI.Emoji.TagData = {}

---@class Game.UI.RecyclingListView : Engine.Component
---@field OnCellViewSize function?
---@field OnGetCellView function?
---@field OnCellViewVisiable function?
---@field Scroller Engine.RecyclingList?
---@field CellViewPrefab Game.UI.RecyclingListViewCell?
---@field CellViewSize number
---@field SetCellCount fun(self: Game.UI.RecyclingListView, integer: integer, flag: boolean)
---@field RefreshUI fun(self: Game.UI.RecyclingListView)
---@field GetCellObj fun(self: Game.UI.RecyclingListView, integer: integer): Engine.SceneObject?
---@field GetNumberOfCells fun(self: Game.UI.RecyclingListView, recyclingList: Engine.RecyclingList?): integer
---@field GetCellViewSize fun(self: Game.UI.RecyclingListView, recyclingList: Engine.RecyclingList?, integer: integer): number
---@field GetCellView fun(self: Game.UI.RecyclingListView, recyclingList: Engine.RecyclingList?, integer: integer, integer_2: integer): Engine.RecyclingRow?
Game.UI.RecyclingListView = {}

---@class Game.UI.RecyclingListViewCell : Engine.RecyclingRow
---@field OnRefreshCellView function?
---@field RefreshCellView fun(self: Game.UI.RecyclingListViewCell)
Game.UI.RecyclingListViewCell = {}

---@class Game.UI.Tween.UITween : Engine.Component
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field onFinish function?
---@field ease Engine.Ease
---@field duration number
---@field loop integer
---@field loopType Engine.LoopType
---@field delay number
---@field playOnEnable boolean
---@field playOnStart boolean
---@field isPlaying boolean read-only
---@field Play fun(self: Game.UI.Tween.UITween, flag: boolean)
---@field ToInit fun(self: Game.UI.Tween.UITween)
---@field Kill fun(self: Game.UI.Tween.UITween, flag: boolean)
---@field IsPlaying fun(self: Game.UI.Tween.UITween): boolean
Game.UI.Tween.UITween = {}

---@class Game.UI.Tween.UITween.OnFinish
---@field New fun(fn: function?): function?
Game.UI.Tween.UITween.OnFinish = {}

---@class Game.UI.Tween.UITweenColor : Game.UI.Tween.UITween
---@field from Engine.Color
---@field to Engine.Color
Game.UI.Tween.UITweenColor = {}

---@class Game.UI.Tween.UITweenFade : Game.UI.Tween.UITween
---@field from number
---@field to number
Game.UI.Tween.UITweenFade = {}

---@class Game.UI.Tween.UITweenLocalPosition : Game.UI.Tween.UITween
---@field from Engine.Vector3
---@field to Engine.Vector3
Game.UI.Tween.UITweenLocalPosition = {}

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

---@class Game.UI.UIButton : Engine.Button
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field BlackColor Engine.Color static
---@field paramID integer
---@field paramID2 integer
---@field clickInterval integer
---@field audioID integer
---@field pressThreshold integer
---@field bgImg Engine.Image?
---@field FeedbackType integer
---@field FixedOneScale boolean
---@field ShowTouchEffect boolean
---@field OnPointerDown fun(self: Game.UI.UIButton, pointerEventData: Engine.PointerEventData)
---@field OnPointerUp fun(self: Game.UI.UIButton, pointerEventData: Engine.PointerEventData)
---@field OnPointerClick fun(self: Game.UI.UIButton, pointerEventData: Engine.PointerEventData)
---@field OnGuideClick fun(self: Game.UI.UIButton)
---@field GetCachedEventData fun(self: Game.UI.UIButton): Engine.PointerEventData
---@field SetControlId fun(self: Game.UI.UIButton, integer: integer)
---@field ResetUiMod fun(self: Game.UI.UIButton)
Game.UI.UIButton = {}

---@class Game.UI.UICenterOnChild : Engine.Component
---@field UIGrid Engine.Transform?
---@field scrollSpeed number
---@field OnBeginDrag fun(self: Game.UI.UICenterOnChild, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Game.UI.UICenterOnChild, pointerEventData: Engine.PointerEventData)
---@field ToLeft fun(self: Game.UI.UICenterOnChild)
---@field ToRight fun(self: Game.UI.UICenterOnChild)
---@field GetCurrentPageIndex fun(self: Game.UI.UICenterOnChild): integer
---@field GetTotalPages fun(self: Game.UI.UICenterOnChild): integer
---@field SetCurrentPageIndex fun(self: Game.UI.UICenterOnChild, integer: integer)
Game.UI.UICenterOnChild = {}

---@class Game.UI.UIDragDir : Engine.UiComponent
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field OnBeginDrag fun(self: Game.UI.UIDragDir, pointerEventData: Engine.PointerEventData)
---@field OnDrag fun(self: Game.UI.UIDragDir, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Game.UI.UIDragDir, pointerEventData: Engine.PointerEventData)
Game.UI.UIDragDir = {}

---@class Game.UI.UIDrager : Engine.UiComponent
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field scale number
---@field sourceIcon Engine.Image?
---@field dragIcon Engine.Image?
---@field hideSourceOnDragging boolean
---@field IsHideDragIcon boolean
---@field enableOnDragEvent boolean
---@field Init fun(self: Game.UI.UIDrager, uIWindowBase: Game.UI.UIWindowBase?, integer: integer)
---@field OnBeginDrag fun(self: Game.UI.UIDrager, pointerEventData: Engine.PointerEventData)
---@field OnDrag fun(self: Game.UI.UIDrager, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Game.UI.UIDrager, pointerEventData: Engine.PointerEventData)
---@field OnGuideDrag fun(self: Game.UI.UIDrager)
---@field ResetBySource fun(self: Game.UI.UIDrager)
Game.UI.UIDrager = {}

---@class Game.UI.UIDroper : Engine.Component
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field OnDrop fun(self: Game.UI.UIDroper, integer: integer)
Game.UI.UIDroper = {}

---@class Game.UI.UIModelCamera : Engine.Component
---@field MaskLayerName string
---@field camera Engine.Camera? read-only
---@field AddLuaFunc fun(self: Game.UI.UIModelCamera, fn: function?)
---@field RemoveLuaFunc fun(self: Game.UI.UIModelCamera)
Game.UI.UIModelCamera = {}

---@class Game.UI.UIPopWindow : Engine.Component
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field lifeTime number
---@field space number
---@field currCount integer read-only
---@field Pop fun(self: Game.UI.UIPopWindow): Engine.Transform?
Game.UI.UIPopWindow = {}

---@class Game.UI.UIProgress : Engine.Component
---@field progress Engine.Image?
---@field fullProgress Engine.Image?
---@field mode Game.UI.ProgressMode
---@field endCallback function?
---@field fullCallback function?
---@field GetValue fun(self: Game.UI.UIProgress): number
---@field SetValue fun(self: Game.UI.UIProgress, number: number)
---@field Play fun(self: Game.UI.UIProgress, number: number, number_2: number, number_3: number, integer: integer, fn: function?, fn_2: function?)
---@field Stop fun(self: Game.UI.UIProgress)
---@field OverPlay fun(self: Game.UI.UIProgress)
---@field Update fun(self: Game.UI.UIProgress)
Game.UI.UIProgress = {}

---@class Game.UI.UIProgress.LuaCallback
---@field New fun(fn: function?): function?
Game.UI.UIProgress.LuaCallback = {}

---@class Game.UI.UIRaycast : Engine.Graphic
Game.UI.UIRaycast = {}

---@class Game.UI.UIScrollRectSimple : ReportingScrollRect
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field enableOnDragEvent boolean
---@field enableDrag boolean
---@field OnBeginDrag fun(self: Game.UI.UIScrollRectSimple, pointerEventData: Engine.PointerEventData)
---@field OnDrag fun(self: Game.UI.UIScrollRectSimple, pointerEventData: Engine.PointerEventData)
---@field OnEndDrag fun(self: Game.UI.UIScrollRectSimple, pointerEventData: Engine.PointerEventData)
Game.UI.UIScrollRectSimple = {}

---@class Game.UI.UISlider : Engine.Slider
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
Game.UI.UISlider = {}

---@class Game.UI.UIStarBar : Engine.Component
---@field MaxStarCount integer
---@field InitStarCount integer
---@field StarOffset number
---@field ActiveStarColor Engine.Color
---@field IsNativeSize boolean
---@field IsInited boolean read-only
---@field ShowStar fun(self: Game.UI.UIStarBar, integer: integer, integer_2: integer)
---@field ResetStar fun(self: Game.UI.UIStarBar)
---@field SetStarSprite fun(self: Game.UI.UIStarBar, sprite: Engine.Sprite?)
Game.UI.UIStarBar = {}

---@class Game.UI.UIText : Engine.Text
---@field localizeID integer
Game.UI.UIText = {}

---@class Game.UI.UIToggle : Engine.Toggle
---@field controlID integer
---@field uiMod Game.UI.UIWindowBase?
---@field audioID integer
---@field ShowTouchEffect boolean
---@field OnPointerDown fun(self: Game.UI.UIToggle, pointerEventData: Engine.PointerEventData)
---@field OnPointerClick fun(self: Game.UI.UIToggle, pointerEventData: Engine.PointerEventData)
---@field OnGuideClick fun(self: Game.UI.UIToggle)
Game.UI.UIToggle = {}

---@class Game.UI.UIWindowBase : Engine.Component
---@field id integer
---@field mPanelName string
---@field enableUpdate boolean
---@field abName string
---@field Visible boolean
---@field Init fun(self: Game.UI.UIWindowBase)
---@field OnEvent fun(self: Game.UI.UIWindowBase, value: any[])
---@field Dispose fun(self: Game.UI.UIWindowBase)
---@field PlayTouchEffect fun(self: Game.UI.UIWindowBase, vector2: Engine.Vector2, integer: integer)
Game.UI.UIWindowBase = {}

---@class Game.UI.UiSkeletonLoader : Engine.Component
---@field skeletonPath string
---@field skeletonName string
---@field PlayAnimation fun(self: Game.UI.UiSkeletonLoader, text: string, flag: boolean)
Game.UI.UiSkeletonLoader = {}

---@class Global
---@field ShareVars table? static
---@field AddValue fun(text: string, text_2: string)
---@field GetValue fun(text: string): string?
---@field RemoveValue fun(text: string)
---@field ClearShareVars fun()
Global = {}

---@class Reference : Engine.Component
---@field relatedGameObject (Engine.SceneObject?)[]
---@field GetRelatedObj fun(self: Reference, integer: integer): Engine.SceneObject?
---@field GetRelatedObjByName fun(self: Reference, text: string?): Engine.SceneObject?
---@field SetRelatedShow fun(self: Reference, flag: boolean)
Reference = {}

---@class ReportingScrollRect : Engine.ScrollRect

---@class ShareData : Engine.Component
---@field id integer
---@field _vars table?
---@field AddValue fun(self: ShareData, text: string, text_2: string)
---@field GetValue fun(self: ShareData, text: string): string?
---@field RemoveValue fun(self: ShareData, text: string)
---@field ClearShareVars fun(self: ShareData)
ShareData = {}

---@enum ClientFramework.Protocal
ClientFramework.Protocal = {
  Connect = 101,
  ConnectFail = 102,
  Exception = 103,
  Disconnect = 104,
}

---@enum ClientFramework.SoundManager.AudioType
ClientFramework.SoundManager.AudioType = {
  UI = 1,
  BGM = 2,
  EFFECT = 3,
  EVENT = 4,
  NPCTALK = 5,
  ACTOR = 6,
}

---@enum Engine.ClearMode
Engine.ClearMode = {
  Color = 0,
  Depth = 1,
  Nothing = 2,
}

---@enum Engine.Ease
Engine.Ease = {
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
  Flash = 32,
  InFlash = 33,
  OutFlash = 34,
  InOutFlash = 35,
}

---@enum Engine.EmitterShape
Engine.EmitterShape = {
  Cone = 0,
  Sphere = 1,
  Circle = 2,
  Box = 3,
}

---@enum Engine.FillMethod
Engine.FillMethod = {
  Horizontal = 0,
  Vertical = 1,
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
  Simple = 0,
  Sliced = 1,
  Filled = 2,
}

---@enum Engine.Key
Engine.Key = {
  None = 0,
  Backspace = 8,
  Tab = 9,
  Return = 13,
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

---@enum Engine.LoadingPriority
Engine.LoadingPriority = {
  Low = 0,
  BelowNormal = 1,
  Normal = 2,
  High = 4,
}

---@enum Engine.LoopType
Engine.LoopType = {
  Restart = 0,
  Yoyo = 1,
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
  Camera = 0,
  Stretched = 1,
  Flat = 2,
}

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
  AutoRotation = 5,
}

---@enum Engine.ScrollMovement
Engine.ScrollMovement = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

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

---@enum Engine.WrapMode
Engine.WrapMode = {
  Once = 0,
  Loop = 1,
  PingPong = 2,
  ClampForever = 3,
}

---@enum Game.Effect.FXTypeWriter.Mode
Game.Effect.FXTypeWriter.Mode = {
  PERWORD = 0,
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
  emoji = 1,
  icon = 2,
  button = 3,
  hyperlink = 4,
}

---@enum Game.UI.ProgressMode
Game.UI.ProgressMode = {
  Scale = 0,
  Fill = 1,
  ExpandHorizon = 2,
  Expandvertical = 3,
}
