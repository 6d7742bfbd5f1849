// Stands before the vertex stage of every shader.
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec2 aUv2;
layout(location = 5) in vec4 aBones;
layout(location = 6) in vec4 aWeights;
layout(location = 7) in vec4 aModelX;
layout(location = 8) in vec4 aModelY;
layout(location = 9) in vec4 aModelZ;
layout(location = 10) in vec4 aLightmapRect;

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef SKINNED
layout(std140) uniform Skin { mat4 uBones[256]; };

mat4x3 LocalToWorld() {
  ivec4 bones = ivec4(aBones);
  return mat4x3(uBones[bones.x] * aWeights.x + uBones[bones.y] * aWeights.y +
                uBones[bones.z] * aWeights.z + uBones[bones.w] * aWeights.w);
}
#else
mat4x3 LocalToWorld() { return transpose(mat3x4(aModelX, aModelY, aModelZ)); }
#endif

vec3 WorldPosition() { return LocalToWorld() * vec4(aPosition, 1.0); }

vec3 WorldNormal() {
  // The cofactors keep a normal upright under uneven scales.
  mat4x3 m = LocalToWorld();
  mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
  return normalize(cofactors * aNormal) * (dot(m[0], cofactors[0]) < 0.0 ? -1.0 : 1.0);
}

// Puts the vertex at a world position and fills in all the standard outputs.
void Emit(vec3 position) {
  vUv = aUv * _MainTex_ST.xy + _MainTex_ST.zw;
  vLightmapUv = aUv2 * aLightmapRect.xy + aLightmapRect.zw;
  vColor = aColor * _Color;
  vPosition = position;
  vNormal = WorldNormal();
  vDepth = dot(position - uCameraPosition, uCameraForward);
  gl_Position = uViewProjection * vec4(position, 1.0);
}
