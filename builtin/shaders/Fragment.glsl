// Stands before the fragment stage of every shader.
uniform sampler2D _MainTex;
uniform sampler2D uLightmap;
uniform sampler2D uLightmapDirection;
uniform sampler2D uShadowMask;

out vec4 oColor;

vec4 BaseColor() { return texture(_MainTex, vUv) * vColor; }

// The light that falls on the surface: its lightmap if it has one, otherwise ambient and directional light.
vec3 Lighting() {
  vec3 normal = normalize(vNormal);
  vec3 direct = uLightColor.rgb * max(dot(normal, uToLight), 0.0);
#ifdef LIGHTMAP
  vec3 light = texture(uLightmap, vLightmapUv).rgb;
#ifdef LIGHTMAP_DIRECTION
  vec4 direction = texture(uLightmapDirection, vLightmapUv);
  light *= (dot(normal, direction.xyz - 0.5) + 0.5) / max(direction.w, 0.01);
#endif
#ifdef SHADOW_MASK
  light += direct * texture(uShadowMask, vLightmapUv).r;
#endif
  return light;
#else
  return uAmbientLight.rgb + direct;
#endif
}

// How much of the surface shows through the fog.
float Visibility() {
#ifdef FOG
  float depth = max(vDepth, 0.0);
  float squared = uFog.w * depth;
  return clamp(uFog.x + uFog.y * depth, 0.0, 1.0) * exp(-uFog.z * depth - squared * squared);
#else
  return 1.0;
#endif
}

vec3 Fogged(vec3 color) { return mix(uFogColor.rgb, color, Visibility()); }
